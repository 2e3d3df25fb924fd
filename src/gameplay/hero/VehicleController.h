#pragma once

#include "gameplay/hero/InputBroker.h"
#include "gameplay/hero/Vehicle.h"

namespace Orrikel::Vrom {

class DefaultVehicleControl;
class LauncherVehicleControl;

/// Unused: a vehicle keeps its own request.
struct ActiveVehicle {
    VehicleConfig config;
    Ref<Vehicle> vehicle;
};

/// Switches the hero between vehicles, and passes the player's commands to the one he rides.
class VehicleController : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<InputBroker> broker);
    void Initialize() { SwitchVehicleToDefault(); }

    /// Builds the default vehicle anew, even if he is riding it.
    void SwitchVehicleToDefault();
    /// Refuses unless the request's priority is above the active vehicle's.
    bool TrySwitchVehicle(VehicleConfig config);

    Ref<Vehicle> activeVehicle;  ///< Empty only inside a switch.
    Ref<Vehicle> defaultVehicle;
    Ref<DefaultVehicleControl> defaultVehicleControl;
    Ref<LauncherVehicleControl> launchVehicleControl;

private:
    void RemoveActiveVehicle();
    void ConstructVehicle(VehicleConfig config);
    Vehicle& TakeVehicle(VehicleType type);
    void Forward(Observable<InputCommand>& commands, void (VehicleControl::*broadcast)());

    Ref<Player> player;
    Ref<Vehicle> launchVehicle;
    Ref<InputBroker> inputBroker;
    VehicleType previousVehicle = VehicleType::None;
    Bag vehicleDisposables;
};

}  // namespace Orrikel::Vrom
