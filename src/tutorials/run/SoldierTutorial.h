// The fourth run: the player launches by himself, and is then prompted to jump over a soldier.
#pragma once

#include "tutorials/run/RunTutorial.h"

namespace Orrikel::Vrom {

class SoldierTutorial : public RunTutorial {
public:
    void Initialize() override;
};

class SoldierTutorialState_Ready : public RunTutorialState {
public:
    using RunTutorialState::RunTutorialState;
    void OnGameStart() override;
};

class SoldierTutorialState_PromptClick : public RunTutorialState {
public:
    using RunTutorialState::RunTutorialState;
    void OnEnter() override { StartRoutine(DelayedExplanation()); }

private:
    Routine DelayedExplanation();
    Routine DelayedJump();
};

}  // namespace Orrikel::Vrom
