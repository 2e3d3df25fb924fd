/*
 * Describes a shape around its object and registers it with Physics while enabled; Physics does
 * the testing and emits `entered`.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace Engine {

REGISTER_COMPONENT(Collider);

void Collider::Describe(Fields& fields) {
    fields.Add(NAMED(radius, size, offset, meets, solid));
}

Observable<Collider&>& Collider::OnTriggerEnter() {
    // Physics::Step reports entries only to watched colliders, so the work starts with the first
    // request for this event.
    isWatched = true;
    return entered;
}

Box Collider::Bounds() const {
    const Vec2 center = object->WorldPosition() + offset;
    // A radius above 0 takes precedence over `size`.
    const Vec2 half = radius > 0 ? Vec2(radius) : size / 2.0f;
    return {center - half, center + half};
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

}  // namespace Engine
