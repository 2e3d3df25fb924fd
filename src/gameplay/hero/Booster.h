#pragma once

#include "core/progression/Inventory.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

class VehicleController;

/// Arms the vehicles with the boosters owned when the run starts. Each is taken from the inventory only when used.
class Booster : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize() { SetupAndConsumeBooster(); }
    /// Whether the latest run began with that booster; using it changes nothing here.
    static bool IsBoosterAvailable(BoosterType type);

private:
    /// Despite its name it consumes nothing.
    void SetupAndConsumeBooster();

    Ref<VehicleController> vehicleController;
};

}  // namespace Orrikel::Vrom
