// A camera zone in front of a wall. The camera settles on the wall ahead, unless the hero is fast enough to pass it.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/camera/CameraZones.h"

namespace Orrikel::Vrom {

class Wall;

class WallSpeedDetector : public CameraZone {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnEntered(CameraRig& rig) override;

    Ref<Wall> wall;
    Ref<TriggerInfluence> focusSensor;
};

}  // namespace Orrikel::Vrom
