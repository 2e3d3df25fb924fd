// The last word of a game that does not start or cannot go on.
#pragma once

#include <string>

namespace Engine {

/// Shows the line in a box with that title, and waits until it is closed.
using MessageBox = void (*)(const std::string& title, const std::string& line);
void ShowMessageBox(const std::string& title, const std::string& line);

/// Whether a box can be shown: a display is named, and the video driver chosen is not one that shows nothing, as the
/// tests' and the playtest tool's are.
bool HasWindowSystem();

/// Logs the line after which the game ends, and also shows it in `box` where there is a window system: a player who
/// started the game from a desktop menu sees no log, and would not learn why it did not open.
void TellWhyTheGameEnds(const std::string& title, const std::string& line, MessageBox box = ShowMessageBox);

}  // namespace Engine
