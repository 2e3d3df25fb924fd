// A ride on the spring boots: Jumping, Retracting for a moment after each tap, and Boosting at the end if every
// bounce was perfect.
#pragma once

#include "gameplay/hero/SpringBootsVehicleControl.h"
#include "gameplay/hero/SpringBootsVehicleView.h"

namespace Orrikel::Vrom {

class SpringBootsVehicleCollision : public VehicleCollision {};

class SpringBootsVehicleFSM : public VehicleFSM<SpringBootsVehicleControl, SpringBootsVehicleView> {
public:
    void Initialize(VehicleType previousVehicle) override;
};

using BaseSpringBootsVehicleControlState = VehicleState<SpringBootsVehicleFSM>;

class SpringBootsVehicleControlState_Jumping : public BaseSpringBootsVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;

private:
    void EndIfFinished();
};

class SpringBootsVehicleControlState_Retracting : public BaseSpringBootsVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;
};

class SpringBootsVehicleControlState_Boosting : public BaseSpringBootsVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override;
};

class SpringBootsVehicleControlState_None : public BaseSpringBootsVehicleControlState {
public:
    using VehicleState::VehicleState;
    void OnEnter() override { fsm->ChangeState<SpringBootsVehicleControlState_Jumping>(); }
};

}  // namespace Orrikel::Vrom
