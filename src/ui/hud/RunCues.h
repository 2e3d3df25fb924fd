// The moments of a run that the display answers with a flash or a toast.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {
class DefaultVehicleCollision;
class DefaultVehicleControl;
class GameplayTracker;
class LauncherVehicleControl;
class VehicleController;
}  // namespace Orrikel::Vrom

namespace Orrikel::Vrom::UI {

struct RunCues {
    RunCues() = default;
    RunCues(VehicleController& vehicleController, GameplayTracker& gameplayTracker);

    Ref<DefaultVehicleCollision> collision;
    Ref<DefaultVehicleControl> defaultControl;
    Ref<LauncherVehicleControl> launcher;
    Ref<GameplayTracker> tracker;
};

}  // namespace Orrikel::Vrom::UI
