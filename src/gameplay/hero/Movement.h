#pragma once

#include "core/framework/Orrikel.h"
#include "engine/physics/Body.h"
#include "engine/time/Clock.h"

namespace Orrikel::Vrom {

/// Keeps a body's velocity and hands it over through the object's Timeline, so that slow motion and freezes reach it.
class Movement : public Component {
public:
    void Describe(Fields& fields) override;

    /// The velocity last set, in world units per second, whatever the clock does.
    Vec2 Velocity() const { return currentVelocity; }
    void SetVelocity(Vec2 velocity);

    void SetToDefault() { SetActiveGravity(true); }
    /// Switching gravity off also takes the vertical speed away.
    void SetActiveGravity(bool isActive);
    void SetActiveSimulation(bool isActive) { rb->SetSimulated(isActive); }

    Ref<Body> rb;

private:
    void OnStart() override { SetToDefault(); }
    void OnPhysicsStep() override;
    void OnReused() override { currentVelocity = {0, 0}; }

    float initGravity = 1;  ///< The body's gravity scale while gravity is on.
    Vec2 currentVelocity{0, 0};
};

}  // namespace Orrikel::Vrom
