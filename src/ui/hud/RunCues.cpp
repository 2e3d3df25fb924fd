/*
 * Gathers the sources of the cues from the vehicle controller and the tracker, so that a view such
 * as ToastView can subscribe through one struct.
 */
#include "ui/hud/RunCues.h"

#include "gameplay/hero/DefaultVehicleCollision.h"
#include "gameplay/hero/VehicleController.h"
#include "gameplay/run/GameplayTracker.h"

namespace Orrikel::Vrom::UI {

RunCues::RunCues(VehicleController& vehicleController, GameplayTracker& gameplayTracker)
    : collision(&vehicleController.defaultVehicle->object->Require<DefaultVehicleCollision>()),
      defaultControl(vehicleController.defaultVehicleControl),
      launcher(vehicleController.launchVehicleControl),
      tracker(&gameplayTracker) {}

}  // namespace Orrikel::Vrom::UI
