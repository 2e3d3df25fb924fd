// The game in a real window, on real time.
#pragma once

#include <string>

namespace Engine {

/// Plays from that scene until the game quits or its window is closed. A failure to start is thrown.
void RunInWindow(const std::string& title, const std::string& firstScene);

}  // namespace Engine
