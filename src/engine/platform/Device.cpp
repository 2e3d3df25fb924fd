/*
 * Answers questions about the device and the application from SDL, the kernel and one shared State
 * that the setters change. The data folder takes two steps in order: SetDataFolder chooses and
 * makes it, then HoldDataFolder locks a file named "lock" inside it. IsHoldingDataFolder later
 * compares that open file with what the path names now. The request to quit is kept apart from
 * State, as an atomic flag.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/base/Errors.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/storage/SideFile.h"

namespace Engine {
namespace {

struct State {
    Vec2 screenSize{1280, 720};
    // Empty when there is no folder to be had, and then HoldDataFolder does nothing.
    std::filesystem::path dataFolder;
    std::optional<SideFile> lock;  ///< In the data folder, while this game holds it.
    // The data folder as it was when `lock` was taken; SetDataFolder may have changed `dataFolder`
    // since.
    std::filesystem::path lockedFolder;
    std::function<void(const std::string&)> urlOpener;
};

// Starts false, as static storage is zeroed. Outside State and atomic, so another thread can set
// it without touching the rest.
std::atomic<bool> isQuitRequested;

/// Only an absolute path counts, for any other would follow the working folder.
std::optional<std::filesystem::path> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // Null is ruled out before a path is made of it. An empty value is not absolute, and so counts
    // as unset.
    if (!value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
    return value;
}

/// $XDG_DATA_HOME/Orrikel/Flumbrix, or else ~/.local/share/Orrikel/Flumbrix, made where missing and kept from other
/// users. A home that does not exist is not made. Throws when there is none.
std::filesystem::path FindDataFolder() {
    namespace fs = std::filesystem;
    auto base = AbsolutePathIn("XDG_DATA_HOME");
    if (!base) {
        const auto home = AbsolutePathIn("HOME");
        std::error_code unreachable;
        // With an error code, a home that cannot be examined counts as missing instead of throwing
        // an error of its own.
        if (!home || !fs::is_directory(*home, unreachable))
            throw std::runtime_error("neither XDG_DATA_HOME nor HOME is the absolute path of a folder");
        // With HOME=/home/player the result is /home/player/.local/share/Orrikel/Flumbrix.
        base = *home / ".local" / "share";
    }
    const auto folder = *base / "Orrikel" / "Flumbrix";
    MakeFolders(folder);
    return folder;
}

/// Whether the file open at `descriptor` is still the one at `path`.
bool IsStill(int descriptor, const std::filesystem::path& path) {
    struct stat held {};
    struct stat named {};
    // Device and inode together tell one file from another, even under the same name. lstat does
    // not follow a link, so a link put at `path` does not pass for the held file.
    return fstat(descriptor, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

utsname SystemNames() {
    utsname names{};
    // Should this fail, the zeroed names read as empty strings.
    uname(&names);
    return names;
}

}  // namespace

std::string Device::Model() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    // Where the file is missing or empty, the machine's architecture stands in, such as x86_64.
    return model.empty() ? SystemNames().machine : model;
}

std::string Device::OperatingSystem() {
    return fmt::format("{} {}", SDL_GetPlatform(), SystemNames().release);
}

DeviceType Device::Type() {
    return std::string_view(SDL_GetPlatform()) == "Android" ? DeviceType::Handheld : DeviceType::Desktop;
}

Vec2 Device::ScreenSize() {
    return Global<State>().screenSize;
}

void Device::SetScreenSize(Vec2 pixels) {
    // At least one pixel each way, so {0, 720} becomes {1, 720}: a headless Window makes a texture
    // of this size, and SDL refuses one without width or height.
    Global<State>().screenSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

void Device::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

Device::AutoRotation& Device::AllowedRotations() {
    return Global<AutoRotation>();
}

std::string Application::Identifier() {
    return "com.orrikel.flumbrix";
}

std::string Application::Version() {
    return FLUMBRIX_VERSION;
}

bool Application::IsDevelopmentBuild() {
    return FLUMBRIX_DEVELOPMENT;
}

const std::filesystem::path& Application::DataFolder() {
    return Global<State>().dataFolder;
}

void Application::SetDataFolder(std::filesystem::path folder) {
    if (folder.empty()) {
        try {
            folder = FindDataFolder();
        } catch (const std::exception& failure) {
            Log::Error("There is no folder for the save ({}); nothing will be kept", failure.what());
        }
    } else {
        try {
            MakeFolders(folder);
        } catch (const std::exception&) {
            // Holding the folder tells why it cannot be had.
        }
    }
    // A lock on the former folder stays held until HoldDataFolder succeeds for the new one.
    Global<State>().dataFolder = std::move(folder);
}

void Application::HoldDataFolder() {
    auto& state = Global<State>();
    if (state.dataFolder.empty()) return;
    const auto path = state.dataFolder / "lock";
    // What a game does there would be lost at its end, unnoticed.
    if (faccessat(AT_FDCWD, state.dataFolder.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT && errno != ENOTDIR) {
        // A missing folder, or a file where a folder should be, is not reported here but left to
        // the opening of the lock below.
        throw std::runtime_error(
            fmt::format("{} cannot be written ({}); the game does not start, as it could keep "
                        "nothing of what is done",
                        state.dataFolder.string(), std::strerror(errno)));
    }
    // A lock that fails would let two games overwrite each other's saves: the game rather does not start.
    const auto refuse = [&](const std::string& reason) {
        return std::runtime_error(fmt::format(
            "{} cannot be held ({}); the game does not start, as another one could write the save beside it",
            path.string(), reason));
    };
    // Built aside from state.lock, so that a refusal leaves the lock held before as it was.
    std::optional<SideFile> lock;
    try {
        lock.emplace(path, O_RDWR | O_CREAT);
    } catch (const FileRefused& refusal) {
        // A lock that a game under another umask left read-only still serves.
        if (refusal.error != EACCES) throw refuse(refusal.reason);
        try {
            // flock does not ask for a descriptor open for writing, so reading is enough.
            lock.emplace(path, O_RDONLY);
        } catch (const FileRefused& second) {
            // ENOENT now means that there was no lock file and the first attempt was not allowed
            // to create it, so the first reason says more.
            throw refuse(second.error == ENOENT ? refusal.reason : second.reason);
        }
    }
    // LOCK_NB fails at once with EWOULDBLOCK where the call would otherwise wait for the other
    // game to end.
    if (flock(lock->Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) throw refuse(std::strerror(errno));
        throw GameEnds(fmt::format("Another game is running on {}; only one at a time can keep its save there",
                                   state.dataFolder.string()));
    }
    state.lock.reset();
    state.lock.emplace(std::move(*lock));
    state.lockedFolder = state.dataFolder;
}

bool Application::IsHoldingDataFolder() {
    const auto& state = Global<State>();
    // With no lock, or one taken for another folder than the present one, there is nothing to have
    // lost.
    if (!state.lock || state.lockedFolder != state.dataFolder) return true;
    return IsStill(state.lock->Descriptor(), state.dataFolder / "lock");
}

void Application::OpenUrl(const std::string& url) {
    if (const auto& opener = Global<State>().urlOpener) return opener(url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

// An empty function gives OpenUrl back to SDL.
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    Global<State>().urlOpener = std::move(opener);
}

void Application::Quit() {
    isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return isQuitRequested;
}

void Application::ClearQuitRequest() {
    isQuitRequested = false;
}

}  // namespace Engine
