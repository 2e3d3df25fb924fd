// The launcher waits for the in-run display, charges until the player taps, and throws.
#pragma once

#include "gameplay/hero/LauncherVehicleControl.h"
#include "gameplay/hero/LauncherVehicleView.h"

namespace Orrikel::Vrom {

class LauncherVehicleCollision : public VehicleCollision {};

class LauncherVehicleFSM : public VehicleFSM<LauncherVehicleControl, LauncherVehicleView> {
public:
    void Initialize(VehicleType previousVehicle) override;
};

using BaseLauncherVehicleControlState = VehicleState<LauncherVehicleFSM>;

// Listens to no input, so a tap cannot throw him before the display is up.
class LauncherVehicleControlState_None : public BaseLauncherVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;
};

class LauncherVehicleControlState_Charging : public BaseLauncherVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;
    // The sweep loops forever and has to be ended by hand. Progress stays where the tap caught it,
    // and with it the zone that Launch and the view read afterwards.
    void OnExit() override { control->tween.Kill(); }
};

// Takes no input either: a second tap during the animation has no effect, and the throw comes from
// the animation's event alone.
class LauncherVehicleControlState_Launching : public BaseLauncherVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;
};

}  // namespace Orrikel::Vrom
