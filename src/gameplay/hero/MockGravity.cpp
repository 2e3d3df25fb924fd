/*
 * Makes a body that the physics engine does not pull fall and land on a fixed height. Each physics
 * step adds gravity above the line and, at the first step below it, stops the fall and snaps the
 * body onto it.
 */
#include "gameplay/hero/MockGravity.h"

#include "engine/physics/Physics.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(MockGravity);

void MockGravity::Describe(Fields& fields) {
    fields.Add(NAMED(offset));
}

void MockGravity::UpdateGravity() {
    const float pull = Physics::Gravity().y * timeline->FixedDeltaTime() * movement->rb->gravityScale;
    movement->SetVelocity(movement->Velocity() + Vec2{0, pull});
}

void MockGravity::StopGravity() {
    movement->SetVelocity({movement->Velocity().x, 0});
    object->SetWorldPosition({object->WorldPosition().x, offset});
}

void MockGravity::OnCreated() {
    movement = &object->Require<Movement>();
    timeline = &object->Require<Timeline>();
}

void MockGravity::OnPhysicsStep() {
    // The engine already applies gravity to a dynamic body; pulling here too would count it twice.
    if (movement->rb->type == BodyType::Dynamic) return;
    const float y = object->WorldPosition().y;
    // A body that was sent upward in the very step in which it reached the ground keeps that jump.
    const bool isRising = movement->Velocity().y > 0;
    // Exactly on the line neither branch runs, so a landed body stays grounded until something
    // lifts it.
    if (y > offset) {
        UpdateGravity();
        isGrounded.Set(false);
    } else if (y < offset && !isGrounded.Value() && !isRising) {
        StopGravity();
        isGrounded.Set(true);
    }
}

}  // namespace Orrikel::Vrom
