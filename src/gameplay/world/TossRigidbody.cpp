/*
 * Turns physics on for the object and throws it at a random angle with a random spin, at a speed
 * scaled by the impact.
 */
#include "gameplay/world/TossRigidbody.h"

#include "engine/base/Random.h"
#include "engine/physics/Body.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(TossRigidbody);

void TossRigidbody::Describe(Fields& fields) {
    fields.Add(NAMED(minForce, maxForce, minAngle, maxAngle, minRotationSpd, maxRotationSpd));
}

void TossRigidbody::Activate(Vec2 impactVelocity) {
    auto& body = object->Require<Body>();
    body.SetSimulated(true);
    body.gravityScale = 1;
    body.type = BodyType::Dynamic;

    const float angle = Random::Range(minAngle, maxAngle);
    const float force = Random::Range(minForce, maxForce);
    // An impact x of 10, force 3 and mass 2 give a speed of 15; a negative x throws it the
    // opposite way.
    body.velocity = Direction(angle) * (impactVelocity.x * force / body.mass);
    const float sign = Random::Integer(0, 2) == 0 ? -1 : 1;
    body.angularVelocity = sign * Random::Range(minRotationSpd, maxRotationSpd);
}

}  // namespace Orrikel::Vrom
