/*
 * Casts a short ray downward on each physics step and publishes through `isGrounded` whether it
 * hit anything on the chosen layers.
 */
#include "gameplay/hero/GroundChecker.h"

#include "engine/physics/Physics.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(GroundChecker);

void GroundChecker::Describe(Fields& fields) {
    fields.Add(NAMED(raycastDistance, raycastLayer));
}

void GroundChecker::OnPhysicsStep() {
    isGrounded.Set(Physics::Raycast(object->WorldPosition(), {0, -1}, raycastDistance, raycastLayer) != nullptr);
}

}  // namespace Orrikel::Vrom
