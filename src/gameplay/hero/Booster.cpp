/*
 * Records which boosters the player owns when a run is set up, and turns three of them into flags
 * on the vehicles.
 */
#include "gameplay/hero/Booster.h"

#include "core/app/Blackboard.h"
#include "engine/base/Global.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/LauncherVehicleControl.h"
#include "gameplay/hero/VehicleController.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(Booster);

namespace {
struct Snapshot {
    std::map<BoosterType, bool> inventory;
};
}  // namespace

void Booster::Describe(Fields& fields) {
    fields.Add(NAMED(vehicleController));
}

void Booster::SetupAndConsumeBooster() {
    auto& owned = Global<Snapshot>().inventory;
    // Writes every type, so a booster that was owned for the last run but is gone now goes back to
    // false.
    for (const auto type : EnumValues<BoosterType>()) owned[type] = Blackboard::Inventory().HasBooster(type);
    vehicleController->defaultVehicleControl->hasExtraJump = owned[BoosterType::ExtraJump];
    vehicleController->defaultVehicleControl->canRevive = owned[BoosterType::Revive];
    vehicleController->launchVehicleControl->isPerfectLaunch = owned[BoosterType::PerfectLaunch];
}

bool Booster::IsBoosterAvailable(BoosterType type) {
    // A type that is not in the map yet is added as false, so asking before the first setup
    // answers no.
    return Global<Snapshot>().inventory[type];
}

}  // namespace Orrikel::Vrom
