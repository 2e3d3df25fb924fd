/*
 * Starts the scene in two steps: on creation the manager gets the registry, and on start it uses
 * it to fill the top bar and open the main menu.
 */
#include "ui/mainmenu/MainMenuInstaller.h"

#include "core/app/AudioPlayer.h"
#include "ui/mainmenu/MainMenu.h"
#include "ui/mainmenu/TopUIMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(MainMenuManager);
REGISTER_COMPONENT(MainMenuInstaller);

void MainMenuManager::Describe(Fields& fields) {
    fields.Add(NAMED(topUiMenu));
}

void MainMenuManager::Construct(Blackboard& registry) {
    blackboard = &registry;
}

void MainMenuManager::Initialize() {
    topUiMenu->Initialize(blackboard->Inventory());
    MainMenu::Open();
}

void MainMenuInstaller::Describe(Fields& fields) {
    fields.Add(NAMED(mainMenuManager, preload, castleSprites));
}

void MainMenuInstaller::Construct() {
    mainMenuManager->Construct(Blackboard::Instance());
}

void MainMenuInstaller::Initialize() {
    mainMenuManager->Initialize();
    // Indexing the map adds a default sprite for a castle that has no entry, so castleSprites
    // needs one for each castle ID.
    preload->sprites.push_back(castleSprites[Blackboard::GameplayProgress().ActiveCastle().ID()]);
    AudioPlayer::Instance().PlayBGM(Bgm::bgm_menu);
}

}  // namespace Orrikel::Vrom::UI
