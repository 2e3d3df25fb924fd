#pragma once

#include "gameplay/hero/Vehicle.h"

namespace Orrikel::Vrom {

class MeteorSlam;
class MockGravity;
class PlayerJump;
class Underpants;

NAMED_ENUM(DefaultVehicleSpeedState, None, Dead, Stopping, Normal, HighSpeed, ExceedMax)
using DefaultVehicleSpeedStateReactiveProperty = ReactiveProperty<DefaultVehicleSpeedState>;

/// The hero's own ride: he rolls and flies on his momentum, slows down, and jumps.
class DefaultVehicleControl : public VehicleControl {
public:
    void Describe(Fields& fields) override;

    void Construct(Player& rider) override;
    void Initialize() override;

    /// Switches slowing down, jumping and gravity together.
    void SetActiveControl(bool isActive);
    void StopMoving() { SetVelocity({0, 0}); }
    void Jump();
    /// An enemy slows him to that speed and knocks him upward, unless he is falling like a meteor.
    void ApplyEntityEffect(float newSpeed);

    float maxSpeed() const;
    float jumpPower() const;
    float entitySlowResistance() const;
    float wallSlowResistance() const;
    bool canJump() const;
    bool CanBeSlowed() const;

    Observable<>& OnSlowedByEntity() { return onSlowedByEntity; }
    Observable<>& OnJump() { return onJump; }
    Observable<>& OnJumpFail() { return onJumpFail; }

    float deadSpeedX = 0.1f;       ///< Below it he has stopped.
    float maxSpeedSlowFactor = 0;  ///< The share of his speed above the maximum that he loses in a second.
    float flatSlowFactor = 0;      ///< The speed he loses in a second on this stretch, before his resistance.
    bool hasExtraJump = false;
    bool canRevive = false;
    Ref<MeteorSlam> meteorSlam;
    ReactiveProperty<bool> isGrounded;
    ReactiveProperty<bool> isControlActive;
    DefaultVehicleSpeedStateReactiveProperty speedState = DefaultVehicleSpeedState::Normal;

private:
    void OnPhysicsStep() override;

    void UpdateSpeedState();
    Routine CoolDown();

    float stoppingSpeedX = 2;
    float highSpeedX = 30;
    float jumpCooldown = 0;  ///< Seconds on the movement clock.
    Ref<MockGravity> gravity;

    const Underpants* underpants = nullptr;
    Ref<PlayerJump> jump;
    Ref<Timeline> time;
    bool isJumpOnCooldown = false;
    Subject<> onSlowedByEntity;
    Subject<> onJump;
    Subject<> onJumpFail;
};

}  // namespace Orrikel::Vrom
