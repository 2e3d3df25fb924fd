/*
 * Plays the poses, camera shakes, particles and sounds that go with what the control and the
 * collision report. Initialize subscribes to both, and from then on each event has a handler here;
 * none of them changes the hero's motion. Ground poses follow the speed state, while jumps, hits,
 * blasts and walls set poses of their own. Only the extra jump's sound and particles are started
 * from outside, by the state that adds the charge.
 */
#include "gameplay/hero/DefaultVehicleView.h"

#include "core/app/AudioPlayer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Trail.h"
#include "engine/time/Time.h"
#include "gameplay/hero/DefaultVehicleCollision.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/MeteorSlam.h"
#include "gameplay/hero/PlayerAnimation.h"
#include "gameplay/run/CameraController.h"
#include "gameplay/world/VFXManager.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(DefaultVehicleView);

using Pose = PlayerAnimationName;
using Speed = DefaultVehicleSpeedState;

void DefaultVehicleView::Describe(Fields& fields) {
    VehicleView::Describe(fields);
    fields.Add(NAMED(control, collision, jumpCameraShake, normalSlamShake, meteorSlamShake, hitSoldierShake,
                     breakWallShake, stuckWallShake, extraJump, dragSmoke, meteorTrail, speedUpTrail, groundVfxOffset,
                     jumpVfx, normalSlamVfx, meteorSlamVfx, addingExtraJumpTimeDelay, wallRumble));
}

void DefaultVehicleView::Initialize() {
    whileEnabled += control->OnJump().Subscribe([this] { OnJump(); });
    whileEnabled += control->isGrounded.When(true, [this] { OnLanded(); });
    whileEnabled += control->speedState.Subscribe([this](Speed) { OnSpeedStateChanged(); });
    whileEnabled += control->OnSlowedByEntity().Subscribe([this] { OnSlowed(); });
    // The trail needs no handler: it burns exactly as long as the slam is ready.
    whileEnabled += control->meteorSlam->isReady.Subscribe([this](bool isReady) { meteorTrail->emitting = isReady; });
    whileEnabled += collision->OnEnterWallAsObservable().Subscribe([this](bool passes) { OnEnterWall(passes); });
    whileEnabled += collision->OnExitWallAsObservable().Subscribe([this] { OnExitWall(); });
    // The boss is shown like a wall: beaten, he is broken through, otherwise the hero sticks to
    // him.
    whileEnabled += collision->OnCollideBossAsObservable().Subscribe(
        [this](bool isDefeated) { isDefeated ? PlayBreakThrough() : PlayStuck(); });
    whileEnabled += collision->OnSpeedUpAsObservable().Subscribe([this] { OnSpeedUp(); });
    whileEnabled += collision->OnBlastAsObservable().Subscribe([this] { OnBlast(); });
}

void DefaultVehicleView::PlayExtraJumpSound() {
    AudioPlayer::Instance().PlaySFX(SfxGame::extraJump);
}

void DefaultVehicleView::PlayExtraJumpParticle() {
    // The one effect here that may be left unset.
    if (extraJump) extraJump->Play();
}

void DefaultVehicleView::OnDisable() {
    // Set directly, because the timer that ends the speed-up trail is held by whileEnabled and may
    // not get to run.
    meteorTrail->emitting = speedUpTrail->emitting = false;
}

void DefaultVehicleView::OnJump() {
    playerAnim->Set(Pose::rolling, true, true);
    dragSmoke->Stop();
    CameraController::Instance().Shake(jumpCameraShake);
    SpawnOnGround(jumpVfx);
    AudioPlayer::Instance().PlaySFX(SfxGame::jump);
}

void DefaultVehicleView::OnLanded() {
    // The pose comes first, as bouncing is added on top of it, and only at Normal speed.
    PlaySpeedStatePose();
    if (control->speedState.Value() == Speed::Normal) playerAnim->EnableBouncing();
    // Read once, so that shake, effect and sound agree. The Moving state activates the slam on the
    // same landing, so this depends on isReady still being set when it runs.
    const bool isMeteor = control->meteorSlam->isReady.Value();
    CameraController::Instance().Shake(isMeteor ? meteorSlamShake : normalSlamShake);
    SpawnOnGround(isMeteor ? meteorSlamVfx : normalSlamVfx);
    AudioPlayer::Instance().PlaySFX(isMeteor ? SfxGame::slam_meteor : SfxGame::slam_normal);
}

void DefaultVehicleView::OnSpeedStateChanged() {
    // In the air the pose of the jump or hit stays; OnLanded catches up with the speed state.
    if (control->isGrounded.Value()) PlaySpeedStatePose();
    const Speed speed = control->speedState.Value();
    if (speed == Speed::HighSpeed || speed == Speed::ExceedMax) {
        VFXManager::Instance().PlayWindVFX();
    } else {
        VFXManager::Instance().StopWindVFX();
    }
}

void DefaultVehicleView::OnSlowed() {
    playerAnim->Set(Pose::flying_thorn, true, true);
    CameraController::Instance().Shake(hitSoldierShake);
    // The hit throws him upward, so he no longer drags along the ground.
    dragSmoke->Stop();
    AudioPlayer::Instance().PlaySFX(SfxGame::mcOuch);
}

void DefaultVehicleView::OnEnterWall(bool isPassable) {
    // Ends here, so the rumble starts only for a wall that he will also leave.
    if (!isPassable) return PlayStuck();
    CameraController::Instance().Shake(breakWallShake);
    playerAnim->SetSmoke(false);
    wallRumble->Play();
}

void DefaultVehicleView::OnExitWall() {
    wallRumble->Stop();
    // On the ground he simply rolls on; in the air he gets the break-through pose and a second
    // shake. The shout comes either way.
    if (control->isGrounded.Value()) {
        playerAnim->Set(Pose::rolling, true, false);
    } else {
        PlayBreakThrough();
    }
    AudioPlayer::Instance().PlaySFX(SfxGame::mcHeah);
}

void DefaultVehicleView::OnSpeedUp() {
    CameraController::Instance().DelayCamera();
    speedUpTrail->emitting = true;
    whileEnabled += Timer(0.5f, [this] { speedUpTrail->emitting = false; });
}

void DefaultVehicleView::OnBlast() {
    playerAnim->Set(Pose::flying, true, true);
    playerAnim->SetSmoke(true);
}

void DefaultVehicleView::PlaySpeedStatePose() {
    const Speed speed = control->speedState.Value();
    // None stands for no speed at all and has no pose, so whatever is playing goes on.
    if (speed == Speed::None) return;
    // Dead gives death, Stopping gives death_loop, and the three faster states share rolling.
    const Pose pose = speed == Speed::Dead ? Pose::death : speed == Speed::Stopping ? Pose::death_loop : Pose::rolling;
    playerAnim->Set(pose, pose != Pose::death, true);
    // Smoke belongs to Stopping alone; every other state ends it, whether he sped up again or came
    // to rest.
    speed == Speed::Stopping ? dragSmoke->Play() : dragSmoke->Stop();
}

void DefaultVehicleView::PlayBreakThrough() {
    playerAnim->Set(Pose::breakWall, true, true);
    CameraController::Instance().Shake(breakWallShake);
}

// Shared by a wall that holds and a boss that wins.
void DefaultVehicleView::PlayStuck() {
    playerAnim->Set(Pose::death_wall, false, true);
    CameraController::Instance().Shake(stuckWallShake);
    AudioPlayer::Instance().PlaySFX(SfxGame::mcOuch);
}

// Nothing looks for the ground: the effect goes to a fixed offset from the vehicle, so a jump made
// in mid-air leaves it in mid-air too.
void DefaultVehicleView::SpawnOnGround(const std::string& effect) {
    VFXManager::Instance().SpawnVFX(effect, object->WorldPosition() + groundVfxOffset);
}

}  // namespace Orrikel::Vrom
