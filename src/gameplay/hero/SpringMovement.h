#pragma once

#include "engine/physics/Collider.h"
#include "gameplay/hero/Movement.h"

namespace Orrikel::Vrom {

/// Bounces a Movement upward at every physics step in which a foot touches the ground.
class SpringMovement : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<Movement> bounced) { movement = bounced; }
    /// Starts the bouncing, which lasts until Deinitialize or until the component is disabled.
    void Initialize();
    void Deinitialize() { whileEnabled.Clear(); }

    void Jump();
    /// Bounces if the foot touches the ground now.
    void CheckIsGrounded();
    /// What lies within that distance under the foot, or null.
    Collider* CheckRaycastHit(float distance) const;

    Observable<>& OnJump() { return onJump; }

    Ref<Object> foot;
    float jumpPower = 0;  ///< The upward speed of a bounce.
    float raycastDistance = 0;

private:
    Ref<Movement> movement;
    LayerMask raycastLayer;
    Subject<> onJump;
};

}  // namespace Orrikel::Vrom
