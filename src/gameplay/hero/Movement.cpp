/*
 * Stores the intended velocity apart from the one given to the body, which for a non-dynamic body
 * is scaled by the clock: 10 at time scale 0.5 moves it at 5.
 */
#include "gameplay/hero/Movement.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(Movement);

void Movement::Describe(Fields& fields) {
    fields.Add(NAMED(rb, initGravity));
}

void Movement::SetVelocity(Vec2 velocity) {
    currentVelocity = velocity;
    // A dynamic body heeds its clock by itself.
    rb->velocity = velocity * (rb->type == BodyType::Dynamic ? 1 : object->Require<Timeline>().TimeScale());
}

void Movement::SetActiveGravity(bool isActive) {
    rb->gravityScale = isActive ? initGravity : 0;
    if (!isActive) SetVelocity({currentVelocity.x, 0});
}

void Movement::OnPhysicsStep() {
    // Repeated each step so that a change of time scale takes effect without a new SetVelocity
    // call.
    if (rb->type == BodyType::Kinematic) SetVelocity(currentVelocity);
}

}  // namespace Orrikel::Vrom
