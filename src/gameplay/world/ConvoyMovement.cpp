/*
 * While active, sets the object's horizontal speed from the hero's at each physics step and keeps
 * its vertical speed. Construct must come before the first active step, which reads the source.
 */
#include "gameplay/world/ConvoyMovement.h"

#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "gameplay/hero/Movement.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(ConvoyMovement);

void ConvoyMovement::Describe(Fields& fields) {
    fields.Add(NAMED(movement, minRandomSpeedOffset, maxRandomSpeedOffset, minimumXVelocity));
}

void ConvoyMovement::Construct(Movement& followed) {
    source = &followed;
}

void ConvoyMovement::Activate(bool active) {
    isActive = active;
    if (active) {
        object->Require<Body>().type = BodyType::Kinematic;
    } else {
        movement->SetToDefault();
    }
}

void ConvoyMovement::OnStart() {
    randomSpeedOffset = Random::Range(minRandomSpeedOffset, maxRandomSpeedOffset);
}

void ConvoyMovement::OnPhysicsStep() {
    if (!isActive) return;
    // With an offset of 2 and a minimum of 5, a hero at 10 gives 8, and one at 6 gives 5, not 4.
    const float speed = std::max(source->Velocity().x - randomSpeedOffset, minimumXVelocity);
    movement->SetVelocity({speed, movement->Velocity().y});
}

}  // namespace Orrikel::Vrom
