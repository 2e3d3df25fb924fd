// The smallest tutorial, to copy from: the key A opens an overlay, whose button completes it. Nothing unlocks it.
#pragma once

#include "tutorials/menu/MenuTutorialStates.h"

namespace Orrikel::Vrom {

class DummyTutorial : public TutorialFSM {
public:
    void Initialize() override;
};

class DummyTutorialState_Ready : public BaseTutorialState {
public:
    using BaseTutorialState::BaseTutorialState;
    void OnUpdate() override;
};

class DummyTutorialState_PromptClick : public AwaitClickState {
public:
    using AwaitClickState::AwaitClickState;
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Orrikel::Vrom
