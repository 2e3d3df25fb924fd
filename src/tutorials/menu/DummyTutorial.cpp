/*
 * Polls for a key, then opens an overlay and completes on a click of its button.
 */
#include "tutorials/menu/DummyTutorial.h"

#include "engine/platform/Input.h"
#include "tutorials/overlays/PointerMenus.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(DummyTutorial);

void DummyTutorial::Initialize() {
    ChangeState<DummyTutorialState_Ready>();
}

void DummyTutorialState_Ready::OnUpdate() {
    // Checked on every update, whichever menu is showing, as this state does not wait for the main
    // menu.
    if (Input::WasPressed(Key::A)) fsm->ChangeState<DummyTutorialState_PromptClick>();
}

void DummyTutorialState_PromptClick::OnEnter() {
    AwaitClick(*UI::TutorialDummyMenu::Open().view->dummyButton);
}

void DummyTutorialState_PromptClick::OnExit() {
    UI::TutorialDummyMenu::Close();
}

}  // namespace Orrikel::Vrom
