// Throws its object's body away, spinning, when it is destroyed.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

class TossRigidbody : public Component {
public:
    void Describe(Fields& fields) override;

    /// Only the horizontal part of the impact counts; a backward one reverses the throw.
    void Activate(Vec2 impactVelocity);

private:
    float minForce = 1, maxForce = 1;              ///< Times the impact's speed, for a body of mass 1.
    float minAngle = 0, maxAngle = 0;              ///< Degrees.
    float minRotationSpd = 0, maxRotationSpd = 0;  ///< Degrees a second, either way round.
};

}  // namespace Orrikel::Vrom
