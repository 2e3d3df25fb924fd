/*
 * Casts a ray down from the foot at physics steps and, on a hit, throws the movement upward and
 * tells listeners. Foot and power are read at each use, so they can be swapped between bounces.
 */
#include "gameplay/hero/SpringMovement.h"

#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "gameplay/run/TimeController.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(SpringMovement);

void SpringMovement::Describe(Fields& fields) {
    fields.Add(NAMED(movement, foot, jumpPower, raycastLayer, raycastDistance));
}

void SpringMovement::Initialize() {
    whileEnabled += EveryPhysicsStep().Subscribe([this, timeline = TimeController::Instance().movementTimeline] {
        // With time stopped, a foot near the ground would otherwise bounce again at each step.
        if (timeline->TimeScale() > 0) CheckIsGrounded();
    });
}

void SpringMovement::Jump() {
    // Replaces the falling speed: {8, -15} with a power of 20 becomes {8, 20}.
    movement->SetVelocity({movement->Velocity().x, jumpPower});
    onJump.Emit();
}

void SpringMovement::CheckIsGrounded() {
    if (CheckRaycastHit(raycastDistance)) Jump();
}

Collider* SpringMovement::CheckRaycastHit(float distance) const {
    return Physics::Raycast(foot->WorldPosition(), {0, -1}, distance, raycastLayer);
}

}  // namespace Orrikel::Vrom
