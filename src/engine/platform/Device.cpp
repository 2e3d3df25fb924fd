#include "engine/platform/Device.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/base/Global.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

struct State {
    State() = default;
    State(const State&) = delete;
    ~State() {
        if (lock >= 0) close(lock);
    }

    Vec2 screenSize{1280, 720};
    std::filesystem::path dataFolder;
    int lock = -1;  ///< Of the lock file in the data folder, while this game holds it.
    std::function<void(const std::string&)> urlOpener;
};

std::atomic<bool> isQuitRequested;

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string Device::Model() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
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
        const std::unique_ptr<char, void (*)(void*)> preferred(SDL_GetPrefPath("Orrikel", "Flumbrix"), SDL_free);
        if (!preferred) Log::Error("There is no folder for the save ({}); nothing will be kept", SDL_GetError());
        folder = preferred ? preferred.get() : "";
    } else {
        std::error_code reportedByTheFirstWrite;
        std::filesystem::create_directories(folder, reportedByTheFirstWrite);
    }
    Global<State>().dataFolder = std::move(folder);
}

void Application::HoldDataFolder() {
    auto& state = Global<State>();
    if (state.dataFolder.empty()) return;
    const auto path = state.dataFolder / "lock";
    // Not through a link, which could lead out of the folder; and not into the programs that the game starts.
    constexpr int Flags = O_NOFOLLOW | O_CLOEXEC;
    int lock = open(path.c_str(), O_RDWR | O_CREAT | Flags, 0644);
    if (lock < 0) lock = open(path.c_str(), O_RDONLY | Flags);
    if (lock < 0) return;  // Where no file can be made, no save can be written either.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw std::runtime_error(fmt::format(
            "Another game is running on {}; only one at a time can keep its save there", state.dataFolder.string()));
    }
    if (state.lock >= 0) close(state.lock);
    state.lock = lock;
}

void Application::OpenUrl(const std::string& url) {
    if (const auto& opener = Global<State>().urlOpener) return opener(url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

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
