#pragma once

#include "gameplay/hero/Movement.h"

namespace Orrikel::Vrom {

/// Gravity and a fixed ground line for a kinematic body with a Movement.
class MockGravity : public Component {
public:
    void Describe(Fields& fields) override;

    /// One physics step of falling.
    void UpdateGravity();
    /// Lands on the ground line.
    void StopGravity();

    ReactiveProperty<bool> isGrounded;

private:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnReused() override { isGrounded.Set(false); }

    float offset = 0.93f;  ///< The height of the ground line.
    Ref<Movement> movement;
    Ref<Timeline> timeline;
};

}  // namespace Orrikel::Vrom
