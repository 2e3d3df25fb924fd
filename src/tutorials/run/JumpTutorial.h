// The third run: a prompted critical launch and, after the landing, a prompted jump. From there the player plays on.
#pragma once

#include "tutorials/run/LaunchTutorials.h"

namespace Orrikel::Vrom {

class JumpTutorial : public RunTutorial {
public:
    void Initialize() override;
};

class JumpTutorialState_Ready : public AwaitZoneState {
public:
    using AwaitZoneState::AwaitZoneState;

private:
    void OnZoneReached() override;
};

class JumpTutorialState_PromptLaunch : public PromptLaunchState {
public:
    using PromptLaunchState::PromptLaunchState;

private:
    void OnLaunched() override;
};

class JumpTutorialState_ReadyJump : public RunTutorialState {
public:
    using RunTutorialState::RunTutorialState;
    void OnEnter() override { StartRoutine(AwaitLanding()); }

private:
    Routine AwaitLanding();
    Routine DelayedPrompt();

    bool hasLanded = false;
};

class JumpTutorialState_PromptJump : public RunTutorialState {
public:
    using RunTutorialState::RunTutorialState;
    void OnEnter() override;

private:
    void OnJump();
    Routine DelayedJump();
};

}  // namespace Orrikel::Vrom
