// The hero's own ride, from the launch to his end:
// Launching -> (AddingExtraJump) -> Moving -> (HitBoss) -> WaitingForRevive -> the revive vehicle, or Dead.
#pragma once

#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/DefaultVehicleView.h"

namespace Orrikel::Vrom {

// Chooses the first state only; from there on the states change themselves.
class DefaultVehicleFSM : public VehicleFSM<DefaultVehicleControl, DefaultVehicleView> {
public:
    void Initialize(VehicleType previousVehicle) override;
};

using BaseDefaultVehicleControlState = VehicleState<DefaultVehicleFSM>;

/// Does nothing, and nothing leads to it.
class DefaultVehicleControlState_None : public BaseDefaultVehicleControlState {
public:
    using VehicleState::VehicleState;
};

// Passes straight on to Moving when there is no extra jump to add.
class DefaultVehicleControlState_Launching : public BaseDefaultVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;

private:
    // Seconds waited so far.
    float count = 0;
};

/// Movement is frozen while the booster's show plays.
class DefaultVehicleControlState_AddingExtraJump : public BaseDefaultVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    // Created in OnEnter and destroyed in OnExit, so it lives no longer than the state.
    Ref<Object> show;
    // Seconds left of the clip; the state ends when it reaches 0.
    float clipDuration = 0;
};

// The state in which input makes him jump. It ends when he meets the boss or his speed drops to
// Dead.
class DefaultVehicleControlState_Moving : public BaseDefaultVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;

private:
    void OnBeyondTheWall();
};

class DefaultVehicleControlState_HitBoss : public BaseDefaultVehicleControlState {
public:
    // The outcome comes in through ChangeState, because OnEnter takes no arguments and has to know
    // it already.
    DefaultVehicleControlState_HitBoss(DefaultVehicleFSM& machine, bool isDefeated)
        : VehicleState(machine), isDefeated(isDefeated) {}
    void OnEnter() override;

private:
    Routine Triumph();

    bool isDefeated;
};

// Entered after standing still as well as after losing to the boss. The countdown starts only once
// he is on the ground.
class DefaultVehicleControlState_WaitingForRevive : public BaseDefaultVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;
    void OnExit() override;

private:
    Routine LieStill();

    // Kept to stop the countdown on leaving, and to tell whether it already runs.
    RoutineHandle wait;
};

// The end of the chain: it reports the game over and names no successor.
class DefaultVehicleControlState_Dead : public BaseDefaultVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;
};

}  // namespace Orrikel::Vrom
