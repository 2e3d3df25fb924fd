/*
 * Turns menu and button events into one virtual call each, through subscriptions held in
 * whileActive.
 */
#include "tutorials/menu/MenuTutorialStates.h"

#include "ui/mainmenu/MainMenu.h"

namespace Orrikel::Vrom {

void MainMenuReadyState::OnEnter() {
    whileActive += MenuSystem::MenuManager::onShowE.Subscribe([this](auto& menu) { OnMenuShow(menu); });
}

void MainMenuReadyState::OnMenuShow(MenuSystem::MenuBase& menu) {
    if (dynamic_cast<UI::MainMenu*>(&menu)) OnMainMenu();
}

void AwaitClickState::AwaitClick(Button& button) {
    awaited = &button;
    whileActive += button.onClick.Subscribe([this] { OnClicked(); });
}

void AwaitClickState::OnUpdate() {
    // A button can be hidden or disabled without a click, so its state is polled. Until AwaitClick
    // is called, awaited is null and nothing is skipped.
    if (awaited && !(awaited->IsRunning() && awaited->IsInteractable())) OnClicked();
}

}  // namespace Orrikel::Vrom
