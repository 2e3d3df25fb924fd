// Has the player open his first airdrop.
#pragma once

#include "tutorials/menu/MenuTutorialStates.h"

namespace Orrikel::Vrom {

class AirdropTutorial : public TutorialFSM {
public:
    void Initialize() override;
};

// Passes the time until the main menu shows. It opens nothing, so it needs no OnExit.
class AirdropTutorialState_Ready : public MainMenuReadyState {
public:
    using MainMenuReadyState::MainMenuReadyState;

private:
    void OnMainMenu() override;
};

// OnClicked is not overridden, so a single click leads to TutorialState_Complete.
class AirdropTutorialState_PromptClick : public AwaitClickState {
public:
    using AwaitClickState::AwaitClickState;
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Orrikel::Vrom
