#pragma once

#include "core/framework/Orrikel.h"
#include "engine/base/Names.h"

namespace Orrikel::Vrom {

/// What the hero can ride. A member's name is also its template's, under "Vehicles/".
NAMED_ENUM(VehicleType, None, DefaultVehicle, SpringBoots, Launcher, Revive)

}  // namespace Orrikel::Vrom
