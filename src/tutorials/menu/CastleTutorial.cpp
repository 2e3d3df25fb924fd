/*
 * Once the main menu shows, reports the start, fades in a conversation and completes when the
 * player continues.
 */
#include "tutorials/menu/CastleTutorial.h"

#include "tutorials/overlays/PointerMenus.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(CastleTutorial);

void CastleTutorial::Initialize() {
    ChangeState<CastleTutorialState_Ready>();
}

void CastleTutorialState_Ready::OnMainMenu() {
    ReportStart();
    fsm->ChangeState<CastleTutorialState_DisplayConversation>();
}

void CastleTutorialState_DisplayConversation::OnEnter() {
    // Complete is called straight from the handler, without passing through
    // TutorialState_Complete.
    whileActive += UI::TutorialCastleMenu::FadeIn().OnContinueAsObservable().Subscribe([this] { fsm->Complete(); });
}

}  // namespace Orrikel::Vrom
