// Draws frames into a window. It uploads a texture when it is first drawn, or before that for an AtlasPreload, and lets
// it go when a new scene starts without it.
#pragma once

#include <functional>
#include <map>

#include "engine/graphics/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class PngReader;
class Window;

class Renderer {
public:
    /// The window must outlive it.
    explicit Renderer(Window& window);
    ~Renderer();

    /// Draws the world, then whatever `drawOnTop` paints: the widgets and any overlays. Window::Present shows it.
    void DrawFrame(const std::function<void(Painter&)>& drawOnTop = {});

    /// Of the last frame.
    int DrawCalls() const { return int(painter.Batches().size()); }
    std::size_t TextureBytes() const;

private:
    using Uploaded = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    struct Resident {
        Uploaded texture;
        std::unique_ptr<PngReader> unread;  ///< While some of its file is still to come.
        std::size_t patches = 0;            ///< How many of the texture's it has.
    };

    void ReleaseUnused(const std::vector<const Texture*>& wantedSoon, bool isNewScene);
    void LoadAhead(const std::vector<const Texture*>& wantedSoon);
    SDL_Texture* Upload(const Texture& texture);
    Resident& ResidentOf(const Texture& texture);
    void LoadStrip(Resident& resident, int width);
    Uploaded Create(const Texture& texture);
    std::vector<std::uint8_t> GreyTexels(const Texture& texture);
    void Submit(const Painter::Batch& batch);

    Window& window;
    SDL_Renderer* backend = nullptr;
    Painter painter;
    std::map<std::weak_ptr<const Texture>, Resident, std::owner_less<>> residents;
    std::string scene;  ///< The one drawn last.
};

}  // namespace Engine
