/*
 * Shows the boots' bounces with clips, hero poses, camera shakes, an effect on the ground and
 * sounds. Vehicle calls Initialize() once a ride, and the state machine calls the rest as bounces
 * and taps happen. Nothing here decides when a bounce counts.
 */
#include "gameplay/hero/SpringBootsVehicleView.h"

#include "core/app/AudioPlayer.h"
#include "core/framework/SkeletonAnimationUtility.h"
#include "gameplay/hero/PlayerAnimation.h"
#include "gameplay/run/CameraController.h"
#include "gameplay/world/VFXManager.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(SpringBootsVehicleView);

void SpringBootsVehicleView::Describe(Fields& fields) {
    VehicleView::Describe(fields);
    fields.Add(NAMED(jumpShake, boostShake, jumpVFX));
}

void SpringBootsVehicleView::Initialize() {
    // The control has already made its first jump by now, with no state listening, so the clip for
    // it is started here.
    PlayRetractAnimation(false);
    playerAnim->Set(PlayerAnimationName::springBoots_default, true, true);
}

void SpringBootsVehicleView::PlayRetractAnimation(bool retract) {
    SkeletonAnimationUtility::SetAnimation(*vehicleAnim, retract ? "jumping_onRide_action" : "jumping_onRide", false);
    // Queued behind the bounce clip, so the boots return to their riding pose without another
    // call.
    SkeletonAnimationUtility::AddAnimation(*vehicleAnim, "default_onRide", true, 0);
    // Only the opening spring sounds here; the hit of a perfect bounce has its own sound in
    // PlayJumpHitAnimation().
    if (retract) AudioPlayer::Instance().PlaySFX(SfxGame::springBoots);
}

void SpringBootsVehicleView::PlayJumpHitAnimation() {
    CameraController::Instance().Shake(jumpShake);
    CameraController::Instance().DelayCamera();
    // Follows the boots along x but stays at height 0: from {40, 1.5} the effect appears at {40,
    // 0}.
    VFXManager::Instance().SpawnVFX(jumpVFX, {object->WorldPosition().x, 0});
    AudioPlayer::Instance().PlaySFX(SfxGame::springBoots_hit);
}

void SpringBootsVehicleView::PlayFinishPose() {
    playerAnim->Set(PlayerAnimationName::breakWall, true, true);
}

void SpringBootsVehicleView::Boost() {
    CameraController::Instance().Shake(boostShake);
    CameraController::Instance().DelayCamera();
}

}  // namespace Orrikel::Vrom
