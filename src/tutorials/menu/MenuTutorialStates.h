// The two kinds of state that the tutorials of the main menu are made of.
#pragma once

#include "core/framework/MenuManager.h"
#include "engine/widgets/Button.h"
#include "tutorials/framework/TutorialFSM.h"

namespace Orrikel::Vrom {

/// Waits until the main menu is opened, or uncovered by the closing of a menu above it.
class MainMenuReadyState : public BaseTutorialState {
public:
    using BaseTutorialState::BaseTutorialState;
    void OnEnter() override;

private:
    void OnMenuShow(MenuSystem::MenuBase& menu);
    virtual void OnMainMenu() = 0;
};

/// Waits for a click on a button, after the button's own handlers. All else is blocked meanwhile, so a button that
/// cannot be used counts as clicked.
class AwaitClickState : public BaseTutorialState {
public:
    using BaseTutorialState::BaseTutorialState;
    void OnUpdate() override;

protected:
    void AwaitClick(Button& button);
    /// Must leave the state.
    virtual void OnClicked() { fsm->ChangeState<TutorialState_Complete>(); }

private:
    Ref<Button> awaited;
};

}  // namespace Orrikel::Vrom
