// What the game is seen in: a resizable window, or a picture in memory where there is no display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

class Window {
public:
    struct Options {
        std::string title;
        Vec2 size{1280, 720};
        /// Needs no display, costs nothing until something is drawn, and is always as large as Device::ScreenSize.
        bool isHeadless = false;
    };

    /// Sets Device::ScreenSize, so make it after the Runtime. Throws when there is no display.
    explicit Window(Options options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Brings Device::ScreenSize up to date; call it after pumping events.
    void RefreshSize();
    /// Turns the position in a mouse event into pixels, which are smaller on a high-density display.
    Vec2 ToPixels(Vec2 windowPoint) const;
    bool IsMinimized() const;
    /// Frames a second of the display that shows the window; 60 when it does not say.
    int RefreshRate() const;

    /// Makes the surface ready for a frame and returns what draws on it; for the Renderer.
    SDL_Renderer* BeginDrawing();
    /// Shows what was drawn. Waits for the display's refresh where the driver can.
    void Present();

    // These two read what was drawn, and so come before Present.
    /// Red, green, blue and alpha bytes, row by row from the top.
    std::vector<std::uint8_t> ReadPixels();
    void SaveScreenshot(const std::filesystem::path& png);

private:
    void Open();
    void Close();

    Options options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* headlessTarget = nullptr;
    Vec2 drawnSize{0, 0};
};

}  // namespace Engine
