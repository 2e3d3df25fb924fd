// Shows the player where to see his progress towards the castle.
#pragma once

#include "tutorials/menu/MenuTutorialStates.h"

namespace Orrikel::Vrom {

class CastleTutorial : public TutorialFSM {
public:
    void Initialize() override;
};

class CastleTutorialState_Ready : public MainMenuReadyState {
public:
    using MainMenuReadyState::MainMenuReadyState;

private:
    void OnMainMenu() override;
};

class CastleTutorialState_DisplayConversation : public BaseTutorialState {
public:
    using BaseTutorialState::BaseTutorialState;
    void OnEnter() override;
};

}  // namespace Orrikel::Vrom
