/*
 * Opens the loading screen first and then asks for the scene, so the load is covered.
 */
#include "ui/startup/LoadingMenu.h"

#include "core/app/SceneUtil.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(LoadingMenu);

void LoadingMenu::LoadToMainMenu() {
    Open();
    SceneUtil::LoadToMainMenu();
}

void LoadingMenu::LoadToGameplay() {
    Open();
    SceneUtil::LoadToGamePlay();
}

}  // namespace Orrikel::Vrom::UI
