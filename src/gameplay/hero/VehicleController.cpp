/*
 * Swaps the hero's vehicle and passes his input to the active one. Both ways of switching remove
 * the old ride and then build the new one, and a ride that completes leads back to the default
 * vehicle. The subscriptions of a ride share one bag, which is emptied when it ends. Construct()
 * must run first, since building a ride needs the input broker.
 */
#include "gameplay/hero/VehicleController.h"

#include "engine/scene/Pool.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/LauncherVehicleControl.h"
#include "gameplay/hero/Player.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(VehicleController);

void VehicleController::Describe(Fields& fields) {
    fields.Add(NAMED(player, defaultVehicle, launchVehicle));
}

void VehicleController::Construct(Ref<InputBroker> broker) {
    inputBroker = broker;
    // These casts give null if the control is of another type.
    defaultVehicleControl = dynamic_cast<DefaultVehicleControl*>(defaultVehicle->control.Get());
    launchVehicleControl = dynamic_cast<LauncherVehicleControl*>(launchVehicle->control.Get());
}

void VehicleController::SwitchVehicleToDefault() {
    RemoveActiveVehicle();
    // Skips the priority check, so it ends even a ride of high priority. At priority 0, the
    // default vehicle gives way to requests of 1 or more.
    ConstructVehicle({VehicleType::DefaultVehicle, 0});
}

bool VehicleController::TrySwitchVehicle(VehicleConfig config) {
    // A tie keeps the current ride: against priority 2, a request of 2 is refused and one of 3
    // accepted.
    if (activeVehicle && activeVehicle->config.priority >= config.priority) return false;
    RemoveActiveVehicle();
    ConstructVehicle(config);
    return true;
}

void VehicleController::RemoveActiveVehicle() {
    if (!activeVehicle) return;
    activeVehicle->Deconstruct();
    // Read now, because the object may be destroyed below and the next vehicle is told this type.
    const VehicleType type = activeVehicle->config.type;
    if (type == VehicleType::DefaultVehicle) {
        activeVehicle->object->SetActive(false);
    } else if (type == VehicleType::Launcher || type == VehicleType::Revive) {
        // Detached where it stands, so it stays behind while the hero moves on.
        activeVehicle->object->SetParentInPlace(nullptr);
    } else {
        activeVehicle->object->Destroy();
    }
    // Cuts the old ride's input and completion links, or they would pile up with each switch and
    // act on the next vehicle.
    vehicleDisposables.Clear();
    previousVehicle = type;
    activeVehicle = nullptr;
}

void VehicleController::ConstructVehicle(VehicleConfig config) {
    Vehicle& vehicle = TakeVehicle(config.type);
    vehicle.Construct(config, *player);
    // Completion is not subscribed and activeVehicle is still null at this point, so a vehicle
    // must not complete its ride while it initializes.
    vehicle.Initialize(previousVehicle);
    activeVehicle = &vehicle;

    vehicleDisposables += vehicle.control->OnControlComplete().Subscribe([this] { SwitchVehicleToDefault(); });
    Forward(inputBroker->OnInputDown(), &VehicleControl::BroadcastInputDown);
    Forward(inputBroker->OnInputHold(), &VehicleControl::BroadcastInputHold);
    Forward(inputBroker->OnInputRelease(), &VehicleControl::BroadcastInputRelease);
}

Vehicle& VehicleController::TakeVehicle(VehicleType type) {
    // These two exist for good and are switched back on. Other types are spawned from a template
    // found by the type's name, so a new type needs a template to match.
    if (type == VehicleType::Launcher || type == VehicleType::DefaultVehicle) {
        Vehicle& reused = type == VehicleType::Launcher ? *launchVehicle : *defaultVehicle;
        reused.object->SetActive(true);
        return reused;
    }
    Object& made = Pool::Spawn(Template("Vehicles/" + NameOf(type)), {0, 0});
    made.SetParent(object);
    made.scale = {1, 1};
    // Set after the parent, so a tilted parent does not tilt the new vehicle.
    made.SetWorldRotation(0);
    return made.Require<Vehicle>();
}

void VehicleController::Forward(Observable<InputCommand>& commands, void (VehicleControl::*broadcast)()) {
    vehicleDisposables += commands.Subscribe([this, broadcast](InputCommand command) {
        // The member pointer lets one function serve press, hold and release. Commands other than
        // Action are ignored.
        if (command == InputCommand::Action) (*activeVehicle->control.*broadcast)();
    });
}

}  // namespace Orrikel::Vrom
