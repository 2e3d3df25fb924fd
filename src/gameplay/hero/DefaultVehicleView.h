#pragma once

#include "engine/Forward.h"
#include "engine/camera/CameraExtensions.h"
#include "gameplay/hero/Vehicle.h"

namespace Orrikel::Vrom {

class DefaultVehicleCollision;
class DefaultVehicleControl;

/// Turns what happens on the hero's own ride into poses, shakes, effects, trails and sounds.
class DefaultVehicleView : public VehicleView {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void PlayExtraJumpSound();
    void PlayExtraJumpParticle();

    Ref<DefaultVehicleCollision> collision;
    float addingExtraJumpTimeDelay = 0;  ///< Seconds of gameplay time from the launch to the extra-jump show.

private:
    void OnDisable() override;

    void OnJump();
    void OnLanded();
    void OnSpeedStateChanged();
    void OnSlowed();
    void OnEnterWall(bool isPassable);
    void OnExitWall();
    void OnSpeedUp();
    void OnBlast();
    void PlaySpeedStatePose();
    void PlayBreakThrough();
    void PlayStuck();
    void SpawnOnGround(const std::string& effect);

    Ref<DefaultVehicleControl> control;
    std::optional<ShakePreset> jumpCameraShake, normalSlamShake, meteorSlamShake, hitSoldierShake, breakWallShake,
        stuckWallShake;
    Ref<ParticleSystem> extraJump;
    Ref<ParticleSystem> dragSmoke;
    Ref<ParticleSystem> wallRumble;  ///< Shows where he is while a wall hides him.
    Ref<Trail> meteorTrail;
    Ref<Trail> speedUpTrail;
    Vec2 groundVfxOffset{0, 0};
    std::string jumpVfx, normalSlamVfx, meteorSlamVfx;
};

}  // namespace Orrikel::Vrom
