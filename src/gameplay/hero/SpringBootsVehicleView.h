/*
 * Declares the look and sound of the spring boots ride, with its shakes and effect set as fields.
 */
#pragma once

#include "engine/camera/CameraExtensions.h"
#include "gameplay/hero/Vehicle.h"

namespace Orrikel::Vrom {

class SpringBootsVehicleView : public VehicleView {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    // Pass true when a tap opens the spring, false for an ordinary bounce.
    void PlayRetractAnimation(bool retract);
    void PlayJumpHitAnimation();
    void PlayFinishPose();
    void Boost();

private:
    std::optional<ShakePreset> jumpShake;
    std::optional<ShakePreset> boostShake;
    std::string jumpVFX;
};

}  // namespace Orrikel::Vrom
