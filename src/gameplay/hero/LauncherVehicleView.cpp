/*
 * Shows and sounds the launch, from the charging pose through the launch animation to the flight.
 * The control's current zone picks the animation, sound and shake, unless SetPerfectLaunch has
 * switched the view to the booster's own set. SetVehicleLaunchingAnim also stores the track whose
 * event triggers the throw.
 */
#include "gameplay/hero/LauncherVehicleView.h"

#include "core/app/AudioPlayer.h"
#include "core/framework/SkeletonAnimationUtility.h"
#include "engine/graphics/ParticleSystem.h"
#include "gameplay/hero/LauncherVehicleControl.h"
#include "gameplay/hero/PlayerAnimation.h"
#include "gameplay/run/CameraController.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(LauncherVehicleView);

void LauncherVehicleView::Describe(Fields& fields) {
    VehicleView::Describe(fields);
    fields.Add(NAMED(control, launchShakes, perfectLaunchShake, woodLaunchVfx));
}

void LauncherVehicleView::PlayChargingAnim() {
    // The zone's enum name is used for both the animation and the sound, so renaming a value means
    // renaming those assets too.
    const auto name = NameOf(control->CurrentConfig().type);
    Play(name, true, name);
}

void LauncherVehicleView::SetPerfectLaunch() {
    isPerfectLaunching = true;
    Play("ready_perfectLaunch", true, NameOf(SfxGame::ready_perfectLaunch));
}

void LauncherVehicleView::SetPlayerLaunchingAnim() {
    // The start pose plays once and the loop is queued behind it, so he holds the pose until
    // PlayFlying replaces it.
    playerAnim->Set(PlayerAnimationName::launching_start, false, true);
    playerAnim->Add(PlayerAnimationName::launching_loop, true);
}

void LauncherVehicleView::SetVehicleLaunchingAnim() {
    // Zone type 2 gives "launch_02", again for both animation and sound.
    const auto name = fmt::format("launch_0{}", int(control->CurrentConfig().type));
    launchingClip = isPerfectLaunching ? Play("launch_perfectLaunch", false, NameOf(SfxGame::launch_powerLaunch))
                                       : Play(name, false, name);
}

void LauncherVehicleView::PlayFlying() {
    playerAnim->Set(PlayerAnimationName::flying, true, true);
    // The shake is picked by the zone's type, not by its place in `config`.
    CameraController::Instance().Shake(isPerfectLaunching ? perfectLaunchShake
                                                          : launchShakes[int(control->CurrentConfig().type)]);
    if (isPerfectLaunching) woodLaunchVfx->Play();
}

TrackHandle LauncherVehicleView::Play(const std::string& animation, bool isLooping, const std::string& sound) {
    // The charging sound changes with the zone, so the previous one is cut off first; otherwise
    // quick zone changes would pile sounds up.
    AudioPlayer::Instance().StopCurrentSFX();
    AudioPlayer::Instance().PlaySFX(sound);
    return SkeletonAnimationUtility::SetAnimation(*vehicleAnim, animation, isLooping);
}

}  // namespace Orrikel::Vrom
