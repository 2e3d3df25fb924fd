// The fixture of tests that touch the services in a scene with the core and the menus, but no screen of the game.
#pragma once

#include <fstream>

#include "engine/base/Assets.h"
#include "engine/platform/Device.h"
#include "support/FlowTest.h"

class ServicesTest : public FlowTest {
protected:
    void SetUp() override { StartWithAds("{}"); }

    /// With that text as the house advert's settings.
    void StartWithAds(const std::string& settings) {
        options.scene = "ServicesOnly";
        Start(Prepare(settings));
        game->Step();
    }

    void Restart(double secondsAway = 0) {
        game->Restart(secondsAway, Prepare("{}"));
        game->Step();
    }

private:
    static Playtest::Driver::Preparation Prepare(const std::string& adsSettings) {
        return [adsSettings] {
            const auto root = Engine::Application::DataFolder() / "assets";
            for (const auto* folder : {"settings", "templates/Scenes"}) create_directories(root / folder);
            std::ofstream(root / "settings/HouseAdsSettings.json") << adsSettings;
            std::ofstream(root / "templates/Scenes/ServicesOnly.json") << R"({"children": {
                "Services": {"extends": "Services"}, "App": {"extends": "App"}, "Menus": {"extends": "Menus"}}})";
            Engine::Assets::SetOverrides({root});
        };
    }
};
