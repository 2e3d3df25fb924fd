/*
 * Turns a run's requests for screens into calls on the menus, so that gameplay code can work
 * through the RunScreens interface without knowing them. Some requests open a menu, some act on
 * the in-run display that is already there, and the last two leave the scene behind a loading
 * screen. Callbacks are moved along to the menu that will run them.
 */
#include "ui/runflow/RunScreenOpener.h"

#include "ui/hud/GameplayHUDMenu.h"
#include "ui/hud/LauncherBarView.h"
#include "ui/lootbox/LootboxOfferMenu.h"
#include "ui/runflow/OpeningSequenceMenu.h"
#include "ui/runflow/PauseMenu.h"
#include "ui/runflow/ResultMenu.h"
#include "ui/runflow/ThankYouMenu.h"
#include "ui/startup/LoadingMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(RunScreenOpener);

void RunScreenOpener::OpenOpeningSequence() {
    OpeningSequenceMenu::Open();
}

void RunScreenOpener::OpenHUD() {
    GameplayHUDMenu::Open();
}

bool RunScreenOpener::IsHUD(const MenuSystem::MenuBase& menu) const {
    // Casting the pointer gives null for another kind of menu, where casting the reference would
    // throw.
    return dynamic_cast<const GameplayHUDMenu*>(&menu) != nullptr;
}

void RunScreenOpener::InitializeLaunchIndicator() {
    // The in-run display must exist by now, opened by OpenHUD or at the end of the opening
    // sequence. The same goes for HideLaunchBar and InitiateResultSequence.
    GameplayHUDMenu::Instance()->barView->InitializeIndicator();
}

void RunScreenOpener::HideLaunchBar() {
    // Only the bar's object is switched off; the rest of the display stays.
    GameplayHUDMenu::Instance()->barView->object->SetActive(false);
}

void RunScreenOpener::OpenPause(Callback onClose, Callback onQuit) {
    PauseMenu::Open(std::move(onClose), std::move(onQuit));
}

void RunScreenOpener::OpenThankYou(Callback callback) {
    ThankYouMenu::Open(std::move(callback));
}

void RunScreenOpener::InitiateResultSequence(Callback callback) {
    GameplayHUDMenu::Instance()->InitiateResultSequence(std::move(callback));
}

void RunScreenOpener::OpenLootboxOffer(Callback callback) {
    LootboxOfferMenu::Open(std::move(callback));
}

void RunScreenOpener::OpenResult(Callback onQuit, GameplayTracker& tracker) {
    ResultMenu::Open(std::move(onQuit), tracker);
}

void RunScreenOpener::LoadToMainMenu() {
    LoadingMenu::LoadToMainMenu();
}

void RunScreenOpener::LoadToGameplay() {
    LoadingMenu::LoadToGameplay();
}

}  // namespace Orrikel::Vrom::UI
