/*
 * Logs why the game ends, then shows it in a box if the environment and SDL's driver hint point to
 * X11 or Wayland.
 */
#include "engine/platform/EndNotice.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"

namespace Engine {

void ShowMessageBox(const std::string& title, const std::string& line) {
    // Where it cannot be shown, the log has said it all the same.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
}

bool HasWindowSystem() {
    const std::string_view driver = SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
    // The hint may list several drivers, as in "wayland,x11", so either name is looked for
    // anywhere in it.
    if (!driver.empty() && driver.find("x11") == driver.npos && driver.find("wayland") == driver.npos) return false;
    for (const char* display : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const char* name = std::getenv(display); name && *name) return true;
    }
    return false;
}

void TellWhyTheGameEnds(const std::string& title, const std::string& line, MessageBox box) {
    // Logged first, as the box holds up the call until it is closed.
    Log::Error("{}", line);
    if (HasWindowSystem()) box(title, line);
}

}  // namespace Engine
