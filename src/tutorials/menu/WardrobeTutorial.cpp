/*
 * Prepares the first pair and the coins, then leads the player through two upgrade overlays, each
 * waiting for its own button. The second click completes the tutorial through the inherited
 * OnClicked.
 */
#include "tutorials/menu/WardrobeTutorial.h"

#include "core/app/Blackboard.h"
#include "core/app/GlobalConstants.h"
#include "core/progression/Inventory.h"
#include "tutorials/overlays/PointerMenus.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(WardrobeTutorial);

void WardrobeTutorial::Initialize() {
    ChangeState<WardrobeTutorialState_Ready>();
}

void WardrobeTutorialState_Ready::OnEnter() {
    Blackboard::underpants().front().ResetModifiers();
    auto& inventory = Blackboard::Inventory();
    // Tops the coins up and takes none away: if the constant were 300, a player with 120 would get
    // 180, and one with 350 nothing.
    const float missing = GlobalConstants::Tutorial::wardrobeTutorialCoin - inventory.coins.Value();
    if (missing > 0) inventory.Add(Currency::Coins, missing);
    // The base subscribes to the menus here; without this call OnMainMenu would not be reached.
    MainMenuReadyState::OnEnter();
}

void WardrobeTutorialState_Ready::OnMainMenu() {
    ReportStart();
    fsm->ChangeState<WardrobeTutorialState_PromptUpgradeLaunchingPower>();
}

void WardrobeTutorialState_PromptUpgradeLaunchingPower::OnEnter() {
    AwaitClick(UI::TutorialWardrobeUpgradeMenu::Open().view->UpgradeButton());
}

void WardrobeTutorialState_PromptUpgradeLaunchingPower::OnClicked() {
    // Entering the next state opens the second overlay before the first fades out, so there is no
    // gap between them.
    fsm->ChangeState<WardrobeTutorialState_PromptUpgradeSlowRes>();
    ReportStep(1);
    UI::TutorialWardrobeUpgradeMenu::FadeOut();
}

void WardrobeTutorialState_PromptUpgradeSlowRes::OnEnter() {
    AwaitClick(UI::TutorialWardrobeUpgradeSlowResMenu::Open().view->UpgradeButton());
}

void WardrobeTutorialState_PromptUpgradeSlowRes::OnExit() {
    UI::TutorialWardrobeUpgradeSlowResMenu::FadeOut();
}

}  // namespace Orrikel::Vrom
