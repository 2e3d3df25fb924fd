/*
 * Declares the view that animates the launcher and the hero on it, and that exposes the launch
 * track so that the state machine can time the throw.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/animation/Skeleton.h"
#include "engine/camera/CameraExtensions.h"
#include "gameplay/hero/Vehicle.h"

namespace Orrikel::Vrom {

class LauncherVehicleControl;

class LauncherVehicleView : public VehicleView {
public:
    void Describe(Fields& fields) override;

    void PlayChargingAnim();
    void SetPerfectLaunch();
    void SetPlayerLaunchingAnim();
    void SetVehicleLaunchingAnim();
    void PlayFlying();

    /// The launch animation, whose event "launch" is the moment of the throw.
    const TrackHandle& LaunchingClip() const { return launchingClip; }

private:
    TrackHandle Play(const std::string& animation, bool isLooping, const std::string& sound);

    Ref<LauncherVehicleControl> control;
    std::array<std::optional<ShakePreset>, 4> launchShakes;  ///< By zone.
    std::optional<ShakePreset> perfectLaunchShake;
    Ref<ParticleSystem> woodLaunchVfx;
    // Once set it stays set, and the launch animation, its sound, the shake and the wood effect
    // follow it.
    bool isPerfectLaunching = false;
    TrackHandle launchingClip;
};

}  // namespace Orrikel::Vrom
