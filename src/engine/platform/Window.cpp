/*
 * Owns the SDL window and renderer, and in headless mode a texture that takes the window's place.
 * A visible window opens in the constructor, a headless one at the first BeginDrawing. In each
 * frame BeginDrawing picks the target and records its size in `drawnSize`, which ReadPixels and
 * SaveScreenshot rely on, and Present ends the frame. Device::ScreenSize follows a visible window,
 * but leads a headless one.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/platform/Device.h"

namespace Engine {
namespace {

constexpr int LeastWidth = 480;
constexpr int LeastHeight = 270;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Without a display the library falls back, unasked, on a driver that shows nothing.
bool FellBackOnNoDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver named in the hint was asked for, as Open does for a headless window, and is no
    // fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void SetIcon(SDL_Window* window) {
    auto file = Assets::Open(Assets::Require("icon.png"), "icon.png");
    SDL_RWops* opened = SDL_RWFromFP(file.get(), SDL_TRUE);
    // SDL_TRUE hands the file to `opened`, which closes it; without the release it would be closed
    // twice.
    if (opened) file.release();
    // The 1 has SDL close `opened` too. A picture that cannot be read gives null, and the window
    // keeps its usual icon.
    SDL_Surface* icon = IMG_Load_RW(opened, 1);
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

/// The graphics driver keeps some memory until the process ends, and a driver unloaded with the display would leave it
/// unreachable, which the leak checker reports. So every library that is loaded by now stays loaded.
void KeepLibrariesLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const auto& path : libraries) {
        // The main program is listed with an empty name.
        if (path.empty()) continue;
        // RTLD_NOLOAD finds only what is loaded already, and RTLD_NODELETE pins it. The pin
        // outlasts dlclose, which merely returns the handle.
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(library);
    }
}

}  // namespace

Window::Window(Options chosen) : options(std::move(chosen)) {
    Device::SetScreenSize(options.size);
    if (!options.isHeadless) Open();
    RefreshSize();
}

Window::~Window() {
    // A headless window that never drew has nothing to close.
    if (window) Close();
}

void Window::Open() {
    if (options.isHeadless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Headless windows leave video running when they close, so the next one finds it initialised.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
    try {
        if (FellBackOnNoDisplay()) throw std::runtime_error("There is no display to open a window on");
        // Headless windows come and go many times in one process, and the graphics driver leaks when it is unloaded.
        if (options.isHeadless) SDL_GL_LoadLibrary(nullptr);
        // Headless drawing goes to a texture, so the window itself needs only one pixel.
        const Vec2 size = options.isHeadless ? Vec2(1) : options.size;
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                  int(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) Fail("Cannot open a window");
        // Without a display there is no refresh to wait for.
        const Uint32 pacing = options.isHeadless ? 0 : SDL_RENDERER_PRESENTVSYNC;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | pacing);
        if (!renderer) Fail("Cannot draw in the window");
        if (options.isHeadless) return;
        SDL_SetWindowMinimumSize(window, LeastWidth, LeastHeight);
        SetIcon(window);
    } catch (...) {
        // The destructor does not run when the constructor throws, so what was made so far is
        // undone here.
        Close();
        throw;
    }
}

void Window::Close() {
    // Before anything is destroyed, while the driver's libraries are still loaded.
    if (!options.isHeadless) KeepLibrariesLoaded();
    // Textures go before their renderer, and the renderer before its window. Each pointer is
    // cleared, so Close also serves a window that was only half opened.
    if (headlessTarget) SDL_DestroyTexture(std::exchange(headlessTarget, nullptr));
    if (renderer) SDL_DestroyRenderer(std::exchange(renderer, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    if (!options.isHeadless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::RefreshSize() {
    if (options.isHeadless) return;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Device::SetScreenSize({width, height});
}

Vec2 Window::ToPixels(Vec2 windowPoint) const {
    if (options.isHeadless) return windowPoint;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // In a window of 1280 by 720 points drawn at 2560 by 1440 pixels, (100, 50) becomes (200,
    // 100). A size of zero is taken as one, to keep the division sound.
    return windowPoint * Device::ScreenSize() / Vec2(std::max(width, 1), std::max(height, 1));
}

bool Window::IsMinimized() const {
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (window) SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // The rate stays 0 if there is no window or the query fails.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

SDL_Renderer* Window::BeginDrawing() {
    if (!window) Open();
    const Vec2 size = Device::ScreenSize();
    // `drawnSize` starts at zero and ScreenSize is at least one, so the first headless frame makes
    // the texture.
    if (options.isHeadless && size != drawnSize) {
        if (headlessTarget) SDL_DestroyTexture(headlessTarget);
        headlessTarget =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, int(size.x), int(size.y));
        if (!headlessTarget) Fail("Cannot draw at that size");
    }
    drawnSize = size;
    // For a visible window the target is null, which means the window itself.
    SDL_SetRenderTarget(renderer, headlessTarget);
    return renderer;
}

void Window::Present() {
    if (!renderer) return;
    if (!options.isHeadless) return SDL_RenderPresent(renderer);
    // Reading a pixel waits for the frame, as showing it would.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

std::vector<std::uint8_t> Window::ReadPixels() {
    const SDL_Rect all{0, 0, int(drawnSize.x), int(drawnSize.y)};
    // Four bytes a pixel: 1280 by 720 takes 3,686,400 bytes, in rows of 5,120.
    std::vector<std::uint8_t> pixels(std::size_t(all.w) * all.h * 4);
    if (SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, pixels.data(), all.w * 4) != 0) {
        Fail("Cannot read what was drawn");
    }
    // Every fourth byte, at 3, 7, 11 and so on, is made opaque, so that alpha left by blending
    // does not show through in a picture.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 0xff;
    return pixels;
}

void Window::SaveScreenshot(const std::filesystem::path& png) {
    auto pixels = ReadPixels();
    const int width = int(drawnSize.x);
    // The surface borrows `pixels` without copying, so the vector must outlive it.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, int(drawnSize.y), 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    const bool isSaved = picture && IMG_SavePNG(picture, png.c_str()) == 0;
    // Freed before Fail can throw; null is allowed.
    SDL_FreeSurface(picture);
    if (!isSaved) Fail("Cannot write " + png.string());
}

}  // namespace Engine
