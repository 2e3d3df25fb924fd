// Facts about the device and the application, and the few things the game asks of them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Names.h"

namespace Engine {

NAMED_ENUM(DeviceType, Unknown, Handheld, Console, Desktop)

namespace Device {

std::string Model();
std::string OperatingSystem();
DeviceType Type();

/// In pixels.
Vec2 ScreenSize();
void SetScreenSize(Vec2 pixels);
void KeepScreenAwake();

/// The ways up that the screen may turn to.
struct AutoRotation {
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};
AutoRotation& AllowedRotations();

}  // namespace Device

namespace Application {

std::string Identifier();
std::string Version();
bool IsDevelopmentBuild();

/// Where the save and other writable files live.
const std::filesystem::path& DataFolder();
/// An empty path chooses the desktop's folder for this game: Orrikel/Flumbrix in $XDG_DATA_HOME, or else in
/// ~/.local/share. Where there is none, as when neither names an absolute path to a home that exists, the data folder
/// stays empty, and nothing is to be written.
void SetDataFolder(std::filesystem::path folder);
/// Keeps other games off the data folder until the runtime ends. Throws GameEnds when another game holds it. Throws too
/// when the folder cannot be written for a reason that lasts, as nothing could be kept, or when its lock cannot be had
/// for another reason, such as a link or a pipe in its place.
void HoldDataFolder();
/// Whether the lock that this game took on the data folder, if it took one, is still the folder's. It is not once the
/// folder or its lock was deleted or moved away, and another game may have taken the one there now.
bool IsHoldingDataFolder();

/// Hands the address to the platform; a failure is logged.
void OpenUrl(const std::string& url);
/// Takes the platform's place in OpenUrl, for a game that runs without a window.
void SetUrlOpener(std::function<void(const std::string&)> opener);

/// Asks the game to end after this frame. Safe from any thread.
void Quit();
bool IsQuitRequested();
void ClearQuitRequest();

}  // namespace Application
}  // namespace Engine
