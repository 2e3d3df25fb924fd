// Sets up the main-menu scene: the top bar, the main menu and the music.
#pragma once

#include "core/app/Blackboard.h"
#include "engine/graphics/AtlasPreload.h"

namespace Orrikel::Vrom::UI {

class TopUIMenu;

class MainMenuManager : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Blackboard& registry);
    void Initialize();

private:
    Ref<TopUIMenu> topUiMenu;
    Ref<Blackboard> blackboard;
};

class MainMenuInstaller : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct();
    void Initialize();

private:
    void OnCreated() override { Construct(); }
    void OnStart() override { Initialize(); }

    Ref<MainMenuManager> mainMenuManager;
    Ref<AtlasPreload> preload;
    std::map<std::string, Sprite> castleSprites;  ///< By castle, one from its atlas, which is loaded before the run.
};

}  // namespace Orrikel::Vrom::UI
