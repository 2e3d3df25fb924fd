#pragma once

#include "gameplay/hero/SpringMovement.h"
#include "gameplay/hero/Vehicle.h"

namespace Orrikel::Vrom {

/// The boots bounce by themselves, a set number of times. A bounce with the spring shot out is a perfect jump.
class SpringBootsVehicleControl : public VehicleControl {
public:
    void Describe(Fields& fields) override;

    void Construct(Player& rider) override;
    void Initialize() override;

    /// An open spring reaches further and bounces higher; opening it bounces at once if it reaches the ground.
    void OnSpringOpen(bool isOpen);
    /// An ordinary bounce spends a charge.
    void NormalJump() { UseJumpCharges(); }
    void PerfectJump();
    /// For a moment, bounces spend no charge.
    void DisableUsejumpCharges() { StartRoutine(LockOut()); }
    void Boost() { SetVelocity(Velocity() + allPerfectBoost); }
    void CompleteSpring();

    bool IsAllPerfectTiming() const { return maximumJumpLimit <= perfectInputCounter; }
    /// He is falling after the last bounce.
    bool Finished() const { return jumpCharges <= 0 && Velocity().y < 0; }

    Ref<SpringMovement> springMovement;
    float timeAfterRetracted = 0.3f;  ///< Seconds for which a tap opens the spring.

private:
    void UseJumpCharges();
    Routine LockOut();

    Ref<Object> foot;
    Ref<Object> longFoot;
    float springJumpPower = 0;
    float perfectJumpBoost = 0;  ///< Horizontal speed that a perfect jump adds.
    float normalPower = 0;
    Vec2 allPerfectBoost{0, 0};
    float maximumJumpLimit = 0;
    float delayEnableJumpChargesUsage = 0.3f;

    float jumpCharges = 0;
    float perfectInputCounter = 0;
    bool canUseJumpCharges = true;
};

}  // namespace Orrikel::Vrom
