/*
 * Each enabling switches the focus sensor on, and the camera's entry switches it off again if the
 * formula says that the hero can pass the wall.
 */
#include "gameplay/world/WallSpeedDetector.h"

#include "engine/camera/CameraRig.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/Formula.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/VehicleController.h"
#include "gameplay/world/Wall.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(WallSpeedDetector);

void WallSpeedDetector::Describe(Fields& fields) {
    CameraZone::Describe(fields);
    fields.Add(NAMED(wall, focusSensor));
}

void WallSpeedDetector::OnEnable() {
    CameraZone::OnEnable();
    focusSensor->Toggle(true);
}

void WallSpeedDetector::OnEntered(CameraRig& rig) {
    // The first target is read next, which an empty list does not have. A first target without a
    // Player leaves the sensor on.
    if (rig.CameraTargets().empty()) return;
    const auto* player = rig.CameraTargets().front().object->Get<Player>();
    if (player && Formula::IsPassable(*player->vehicleController->defaultVehicleControl, *wall)) {
        focusSensor->Toggle(false);
    }
}

}  // namespace Orrikel::Vrom
