/*
 * Arms `isReady` during a fast fall, and on Activate resolves a collision with each object found
 * in the circle before disarming again.
 */
#include "gameplay/hero/MeteorSlam.h"

#include "engine/physics/Physics.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/world/CollisionResolver.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(MeteorSlam);

void MeteorSlam::Describe(Fields& fields) {
    fields.Add(NAMED(control, activationSpeed, radius, layerToCheck));
}

void MeteorSlam::Activate() {
    for (const auto& hit : Physics::CircleCast(object->WorldPosition(), radius, layerToCheck)) {
        CollisionResolver::Resolve(*object, *hit->object);
    }
    Reset();
}

void MeteorSlam::OnEnable() {
    // Resets whether control is gained or lost, so readiness does not carry over between the two.
    whileEnabled += control->isControlActive.Subscribe([this](bool) { Reset(); });
}

void MeteorSlam::OnPhysicsStep() {
    if (control->isGrounded.Value()) return;
    // At exactly 0 he has just been stopped, and the readiness holds for the landing.
    const float verticalSpeed = control->Velocity().y;
    // With an activation speed of 10, falling at 12 arms it, and slowing to 8 disarms it again.
    if (verticalSpeed != 0) isReady.Set(verticalSpeed < -activationSpeed);
}

}  // namespace Orrikel::Vrom
