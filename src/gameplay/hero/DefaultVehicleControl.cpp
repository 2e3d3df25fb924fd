/*
 * Drives the hero's velocity: jumps, knocks from enemies, and the deceleration of each physics
 * step. Construct has to run first, since it fetches the jump, the underpants and the clock that
 * the rest depends on; Initialize then readies them for a run. The results are published as
 * reactive properties and events, which the states and the view listen to.
 */
#include "gameplay/hero/DefaultVehicleControl.h"

#include "core/config/CastleConfig.h"
#include "core/progression/Underpants.h"
#include "gameplay/hero/Formula.h"
#include "gameplay/hero/MeteorSlam.h"
#include "gameplay/hero/MockGravity.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/run/TimeController.h"
#include "gameplay/world/Spawner.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(DefaultVehicleControl);

void DefaultVehicleControl::Describe(Fields& fields) {
    fields.Add(NAMED(stoppingSpeedX, deadSpeedX, highSpeedX, maxSpeedSlowFactor, jumpCooldown, meteorSlam, gravity,
                     isControlActive));
}

void DefaultVehicleControl::Construct(Player& rider) {
    VehicleControl::Construct(rider);
    jump = rider.jump;
    underpants = rider.underpants;
    jump->Construct(*underpants, rider.timeController->gameplayTimeline);
    time = rider.timeController->movementTimeline;
}

void DefaultVehicleControl::Initialize() {
    // Read once here, so the stretch's value holds until the next Initialize.
    flatSlowFactor = player->spawner->milestone().flatSlow;
    isJumpOnCooldown = false;
    jump->SetJumpRegen(true);
    whileEnabled += gravity->isGrounded.Subscribe([this](bool grounded) { isGrounded.Set(grounded); });
    UpdateSpeedState();
    SetActiveControl(true);
}

void DefaultVehicleControl::SetActiveControl(bool isActive) {
    isControlActive.Set(isActive);
    movement->SetActiveGravity(isActive);
}

void DefaultVehicleControl::Jump() {
    // A refused jump costs no charge and starts no cooldown.
    if (!canJump()) return onJumpFail.Emit();
    Formula::SetSpeedY(*this, jumpPower());
    jump->UseCharge(1);
    if (jumpCooldown > 0) StartRoutine(CoolDown());
    onJump.Emit();
}

void DefaultVehicleControl::ApplyEntityEffect(float newSpeed) {
    constexpr float KnockUpSpeed = 10;
    if (!CanBeSlowed()) return;
    SetVelocity({newSpeed, KnockUpSpeed});
    // Updates the state now rather than at the next physics step, so that listeners of the event
    // below see the one that fits the new speed.
    UpdateSpeedState();
    onSlowedByEntity.Emit();
}

// Asked of the underpants on each call, as are the three below, so no copy here can go stale.
float DefaultVehicleControl::maxSpeed() const {
    return underpants->maxSpeed();
}
float DefaultVehicleControl::jumpPower() const {
    return underpants->jumpPower();
}
float DefaultVehicleControl::entitySlowResistance() const {
    return underpants->slowResistance();
}
float DefaultVehicleControl::wallSlowResistance() const {
    return underpants->wallResistance();
}

bool DefaultVehicleControl::canJump() const {
    return jump->charge.Value() > 0 && isControlActive.Value() && !isJumpOnCooldown;
}

bool DefaultVehicleControl::CanBeSlowed() const {
    return !meteorSlam->isReady.Value();
}

void DefaultVehicleControl::OnPhysicsStep() {
    // Runs even without control, so a stop against a wall is still noticed. The deceleration below
    // shows in the state one step later.
    UpdateSpeedState();
    if (!isControlActive.Value()) return;
    if (Velocity().x > maxSpeed()) Formula::UpdateTerminalDeaccel(*this, time->FixedDeltaTime());
    Formula::UpdateGroundDeaccel(*this, time->FixedDeltaTime());
}

void DefaultVehicleControl::UpdateSpeedState() {
    using enum DefaultVehicleSpeedState;
    const float speed = Velocity().x;
    // The order decides where ranges overlap. With the default limits 0.05 is Dead, 1 is Stopping,
    // and both 2 and 30 are Normal; 31 is HighSpeed, unless it is above the maximum, which is
    // tested first. A negative speed counts as Dead.
    speedState.Set(speed < deadSpeedX       ? Dead
                   : speed < stoppingSpeedX ? Stopping
                   : speed > maxSpeed()     ? ExceedMax
                   : speed > highSpeedX     ? HighSpeed
                                            : Normal);
}

Routine DefaultVehicleControl::CoolDown() {
    isJumpOnCooldown = true;
    co_await time->Wait(jumpCooldown);
    isJumpOnCooldown = false;
}

}  // namespace Orrikel::Vrom
