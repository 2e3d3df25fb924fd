// The first two runs. The player's taps are ignored; the run freezes when the launch bar reaches the zone that is being
// taught, and a tap on the prompt launches from there.
#pragma once

#include "tutorials/run/RunTutorial.h"

namespace Orrikel::Vrom {

class LauncherVehicleControl;

class NormalLaunchTutorial : public RunTutorial {
public:
    void Initialize() override;
};

class CriticalLaunchTutorial : public RunTutorial {
public:
    void Initialize() override;
};

/// Takes presses and pausing away, and waits for the launch bar to reach a zone.
class AwaitZoneState : public RunTutorialState {
public:
    using RunTutorialState::RunTutorialState;
    void OnGameStart() override;

protected:
    virtual void OnDisplayShown() {}

private:
    /// The critical one, unless overridden.
    virtual bool IsInZone(const LauncherVehicleControl& control) const;
    /// Must leave the state.
    virtual void OnZoneReached() = 0;
};

class PromptLaunchState : public RunTutorialState {
public:
    using RunTutorialState::RunTutorialState;
    void OnEnter() override;

private:
    virtual void OnLaunched() { CompleteAtResult(); }
};

/// Also keeps the critters out of the opening sequence, and hides the jump gauge.
class LaunchTutorialState_Ready : public AwaitZoneState {
public:
    using AwaitZoneState::AwaitZoneState;
    void OnGameStart() override;

private:
    void OnDisplayShown() override;

    Ref<Object> critterParent;
};

class NormalLaunchTutorialState_PromptLaunch : public PromptLaunchState {
public:
    using PromptLaunchState::PromptLaunchState;
};

class CriticalLaunchTutorialState_PromptLaunch : public PromptLaunchState {
public:
    using PromptLaunchState::PromptLaunchState;
};

class NormalLaunchTutorialState_Ready : public LaunchTutorialState_Ready {
public:
    using LaunchTutorialState_Ready::LaunchTutorialState_Ready;

private:
    bool IsInZone(const LauncherVehicleControl& control) const override;
    void OnZoneReached() override { run->ChangeState<NormalLaunchTutorialState_PromptLaunch>(); }
};

class CriticalLaunchTutorialState_Ready : public LaunchTutorialState_Ready {
public:
    using LaunchTutorialState_Ready::LaunchTutorialState_Ready;

private:
    void OnZoneReached() override { run->ChangeState<CriticalLaunchTutorialState_PromptLaunch>(); }
};

}  // namespace Orrikel::Vrom
