#include "engine/platform/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <atomic>
#include <fstream>

#include "engine/base/Global.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

struct State {
    Vec2 screenSize{1280, 720};
    std::filesystem::path dataFolder;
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
        if (!preferred) Log::Error("There is no folder for the save: {}", SDL_GetError());
        folder = preferred ? preferred.get() : "/nonexistent";
    } else {
        std::error_code reportedByTheFirstWrite;
        std::filesystem::create_directories(folder, reportedByTheFirstWrite);
    }
    Global<State>().dataFolder = std::move(folder);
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
