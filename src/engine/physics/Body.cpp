/*
 * Moves an object by one physics step at a time and remembers that step. Physics calls Advance for
 * the bodies that OnEnable registered; a dynamic body first goes through MoveAndBounce, which may
 * shorten the move. Physics later reads `lastMove` and `lastTurn` to find what the colliders
 * passed over and to draw the object between steps.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Engine {

REGISTER_COMPONENT(Body);

void Body::Describe(Fields& fields) {
    fields.Add(NAMED(type, velocity, angularVelocity, gravityScale, mass, simulated, bounciness, friction));
}

void Body::SetSimulated(bool isSimulated) {
    simulated = isSimulated;
    if (simulated) return;
    // With the contacts gone, colliders that still touch when the body is switched on again count
    // as newly met.
    for (auto* collider : object->GetInChildren<Collider>()) Physics::ForgetContacts(*collider);
}

void Body::OnEnable() {
    Physics::Add(*this);
}

void Body::OnDisable() {
    Physics::Remove(*this);
    // Once removed, the body is no longer reached by Interpolate, so a leftover offset would stay
    // on the object.
    object->drawnOffset = lastMove = {0, 0};
    object->drawnTurn = lastTurn = 0;
}

void Body::Advance() {
    // Cleared even when not simulated, or the last step would be drawn and swept again.
    lastMove = {0, 0};
    lastTurn = 0;
    if (!simulated) return;

    float seconds = Time::FixedStep;
    if (type == BodyType::Dynamic) {
        if (const auto* timeline = object->Get<Timeline>()) seconds = timeline->FixedDeltaTime();
        MoveAndBounce(seconds);
    } else {
        lastMove = velocity * seconds;
    }
    lastTurn = angularVelocity * seconds;
    object->rotation += lastTurn;
    if (lastMove != Vec2{0, 0}) object->SetWorldPosition(object->WorldPosition() + lastMove);
}

void Body::MoveAndBounce(float seconds) {
    // The velocity changes before the move is taken from it, so gravity already counts in this
    // step.
    velocity += Physics::Gravity() * gravityScale * seconds;
    lastMove = velocity * seconds;
    const auto* collider = object->Get<Collider>();
    const auto hit = collider && collider->IsSolid() ? Physics::FirstSolid(*collider, lastMove) : std::nullopt;
    if (!hit) return;

    // The normal's sign cancels out here. Landing on a floor at (10, -20) with friction 0.3 and
    // bounciness 0.4 gives `inward` (0, -20) and a new velocity of (7, 8).
    const Vec2 inward = hit->normal * glm::dot(velocity, hit->normal);
    velocity = (velocity - inward) * (1 - friction) - inward * bounciness;
    angularVelocity *= 1 - friction;
    // The move ends at the contact; the new velocity takes effect in the next step.
    lastMove *= hit->fraction;
}

}  // namespace Engine
