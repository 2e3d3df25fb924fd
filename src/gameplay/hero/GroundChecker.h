#pragma once

#include "core/framework/Orrikel.h"
#include "engine/physics/Collider.h"

namespace Orrikel::Vrom {

/// Tells whether a ray straight down from its object hits anything.
class GroundChecker : public Component {
public:
    void Describe(Fields& fields) override;

    ReactiveProperty<bool> isGrounded;

private:
    void OnPhysicsStep() override;

    float raycastDistance = 1;
    LayerMask raycastLayer;
};

}  // namespace Orrikel::Vrom
