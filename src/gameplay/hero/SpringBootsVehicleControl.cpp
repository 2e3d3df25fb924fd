/*
 * Sets the strength and reach of the bounces and counts them, while SpringMovement tests the
 * ground and does the jumping. Normal and perfect bounces both spend charges through
 * UseJumpCharges(), and the state machine asks Finished() when to stop.
 */
#include "gameplay/hero/SpringBootsVehicleControl.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(SpringBootsVehicleControl);

void SpringBootsVehicleControl::Describe(Fields& fields) {
    fields.Add(NAMED(springMovement, foot, longFoot, springJumpPower, perfectJumpBoost, normalPower, allPerfectBoost,
                     maximumJumpLimit, timeAfterRetracted, delayEnableJumpChargesUsage));
}

void SpringBootsVehicleControl::Construct(Player& rider) {
    VehicleControl::Construct(rider);
    // The base call has to come first, since it sets the movement passed on here.
    springMovement->Construct(movement);
}

void SpringBootsVehicleControl::Initialize() {
    OnSpringOpen(false);
    springMovement->Initialize();
    // Needs the power that OnSpringOpen() has just set. The state machine starts later, so no
    // state hears this jump and it costs no charge.
    springMovement->Jump();
    jumpCharges = maximumJumpLimit;
    perfectInputCounter = 0;
}

void SpringBootsVehicleControl::OnSpringOpen(bool isOpen) {
    springMovement->jumpPower = isOpen ? springJumpPower : normalPower;
    springMovement->foot = isOpen ? longFoot : foot;
    if (isOpen) springMovement->CheckIsGrounded();
}

void SpringBootsVehicleControl::PerfectJump() {
    // SpringMovement emits after it has set its own bounce speed, so this has the last word. With
    // a boost of 2, a horizontal speed of 10 becomes 12, while the vertical speed is replaced.
    SetVelocity({Velocity().x + perfectJumpBoost, springJumpPower});
    ++perfectInputCounter;
    UseJumpCharges();
}

void SpringBootsVehicleControl::CompleteSpring() {
    // Stops the ground checks before the ride ends, or they could go on bouncing the movement that
    // the next vehicle shares.
    springMovement->Deinitialize();
    Complete();
}

void SpringBootsVehicleControl::UseJumpCharges() {
    // Two bounces within the delay cost one charge, not two.
    if (!canUseJumpCharges) return;
    --jumpCharges;
    DisableUsejumpCharges();
}

Routine SpringBootsVehicleControl::LockOut() {
    canUseJumpCharges = false;
    co_await Wait(delayEnableJumpChargesUsage);
    canUseJumpCharges = true;
}

}  // namespace Orrikel::Vrom
