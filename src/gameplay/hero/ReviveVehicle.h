// The revive booster's cannon: it plays one animation, and at its "launch" event throws the hero back into the run.
#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/camera/CameraExtensions.h"
#include "gameplay/hero/Vehicle.h"

namespace Orrikel::Vrom {

struct ReviveConfig {
    void Describe(Fields& fields) { fields.Add(NAMED(velocity)); }

    // Replaces the hero's velocity instead of adding to it: {12, 20} launches him at just that,
    // whatever his speed was.
    Vec2 velocity{0, 0};
};

class ReviveVehicleControl : public VehicleControl {
public:
    void Describe(Fields& fields) override { fields.Add(NAMED(config)); }

    // Turns off the jump points that come with time, as soon as the ride starts.
    void Initialize() override;
    void Revive();

private:
    ReviveConfig config;
};

class ReviveVehicleView : public VehicleView {
public:
    void Describe(Fields& fields) override;

    void PlayDefault();
    void PlayFlying();

    // The playback that PlayDefault() started last. Its events belong to that playback, so
    // subscribe after the call.
    TrackHandle reviveClip;

private:
    std::optional<ShakePreset> launchShake;
};

// Keeps the base answers, so enemies and bosses do not affect the ride.
class ReviveVehicleCollision : public VehicleCollision {};

class ReviveVehicleFSM : public VehicleFSM<ReviveVehicleControl, ReviveVehicleView> {
public:
    // Vehicle::Initialize() calls this after the other parts are initialized, so the first state
    // can use the control and the view at once.
    void Initialize(VehicleType previousVehicle) override;
};

using BaseReviveVehicleControlState = VehicleState<ReviveVehicleFSM>;

// Has no next state: the ride ends from here, through the control's Revive().
class ReviveVehicleControlState_Launching : public BaseReviveVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;
};

// An entry point that moves on to Launching as soon as it is entered.
class ReviveVehicleControlState_None : public BaseReviveVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override { fsm->ChangeState<ReviveVehicleControlState_Launching>(); }
};

}  // namespace Orrikel::Vrom
