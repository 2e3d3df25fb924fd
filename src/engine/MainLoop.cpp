#include "engine/MainLoop.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Events.h"
#include "engine/platform/Window.h"
#include "engine/widgets/WidgetTree.h"

namespace Engine {
namespace {

using RealClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A frame lasts at least this share of a refresh. It is short of the whole so as not to fight the display's own wait,
/// and keeps the loop from spinning where there is none.
constexpr double ShortestFrame = 0.9;
constexpr double IdleWait = 0.25;  ///< Seconds.

/// Shuts the window system down once everything that used it is gone.
struct WindowSystem {
    WindowSystem() = default;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;
    ~WindowSystem() { SDL_Quit(); }
};

}  // namespace

/// For the leak checker of the sanitizer build. Where no message bus runs, as on a bare X server, the window system
/// asks the bus library to start one, and that library loses a buffer when it cannot; the game never holds it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

void RunInWindow(const std::string& title, const std::string& firstScene) {
    const WindowSystem windowSystem;
    Runtime runtime({.seed = std::random_device()()});
    Window window({.title = title});
    Renderer renderer(window);
    Global<Audio>().OpenDevice();
    runtime.Start(firstScene);

    auto lastFrame = RealClock::now();
    while (!Application::IsQuitRequested()) {
        PumpEvents(window, [&](bool hasFocus) { runtime.SetFocus(hasFocus); });
        if (window.IsMinimized()) {
            WaitForEvent(IdleWait);
            continue;
        }
        const auto now = RealClock::now();
        runtime.Frame(Seconds(now - std::exchange(lastFrame, now)).count());
        renderer.DrawFrame(DrawWidgets);
        window.Present();
        std::this_thread::sleep_until(now + Seconds(ShortestFrame / window.RefreshRate()));
    }
    runtime.Close();
}

}  // namespace Engine
