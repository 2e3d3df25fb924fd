// Turns what the platform reports into touches, keys, focus and the end of the game.
#pragma once

#include <functional>

namespace Engine {

class Window;

/// Feeds Input with all that has happened since the last call. Closing the window asks the application to quit.
void PumpEvents(Window& window, const std::function<void(bool hasFocus)>& onFocus);

/// Sleeps until something happens, or for that long.
void WaitForEvent(double seconds);

}  // namespace Engine
