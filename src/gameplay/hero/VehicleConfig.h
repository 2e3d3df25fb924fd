#pragma once

#include "core/app/VehicleType.h"
#include "core/framework/Orrikel.h"
#include "engine/base/Fields.h"

namespace Orrikel::Vrom {

/// A request to ride a vehicle. It replaces only one of a lower priority.
struct VehicleConfig {
    void Describe(Fields& fields) { fields.Add(NAMED(type, priority)); }
    bool IsDefaultVehicle() const { return type == VehicleType::DefaultVehicle; }

    VehicleType type = VehicleType::None;
    int priority = 0;
};

}  // namespace Orrikel::Vrom
