/*
 * Waits for the main menu, then opens an overlay and awaits its airdrop button; the inherited
 * OnClicked completes the tutorial.
 */
#include "tutorials/menu/AirdropTutorial.h"

#include "tutorials/overlays/PointerMenus.h"
#include "ui/mainmenu/AirdropView.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(AirdropTutorial);

void AirdropTutorial::Initialize() {
    ChangeState<AirdropTutorialState_Ready>();
}

void AirdropTutorialState_Ready::OnMainMenu() {
    fsm->ChangeState<AirdropTutorialState_PromptClick>();
}

void AirdropTutorialState_PromptClick::OnEnter() {
    // The start counts from the prompt, not from the wait for the menu.
    ReportStart();
    AwaitClick(*UI::TutorialAirdropMenu::Open().airdropView->openAirdropButton);
}

void AirdropTutorialState_PromptClick::OnExit() {
    UI::TutorialAirdropMenu::Close();
}

}  // namespace Orrikel::Vrom
