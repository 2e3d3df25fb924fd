/*
 * Translates contacts into velocity changes on the control and then emits an event for each, which
 * the view and the state machine turn into effects and transitions. A wall is a pair of calls:
 * entering one that he can pass switches control off, and leaving it switches control on again.
 */
#include "gameplay/hero/DefaultVehicleCollision.h"

#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/Formula.h"
#include "gameplay/hero/MeteorSlam.h"
#include "gameplay/run/TimeController.h"
#include "gameplay/world/Enemy.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(DefaultVehicleCollision);

void DefaultVehicleCollision::Describe(Fields& fields) {
    VehicleCollision::Describe(fields);
    fields.Add(NAMED(control, meteorSlam));
}

void DefaultVehicleCollision::OnCollideEnemy(Enemy& enemy) {
    // The slow-down goes first because ApplyEntityEffect overwrites both parts of the velocity; a
    // push or blast applied before it would be lost.
    if (const auto slow = enemy.modifiers.GetValue(PlayerModifierType::SlowDown)) {
        control->ApplyEntityEffect(Formula::CalculateSlowSpeedByEnemy(*control, *slow));
    }
    if (const auto push = enemy.modifiers.GetValue(PlayerModifierType::VelocityX)) {
        Formula::AccelerateX(*control, *push, 0, LargestFloat);
        onSpeedUp.Emit();
    }
    if (const auto blast = enemy.modifiers.GetValue(PlayerModifierType::VelocityY)) {
        Formula::SetSpeedY(*control, *blast);
        onBlast.Emit();
    }
}

bool DefaultVehicleCollision::OnEnterWall(Wall& wall) {
    meteorSlam->Reset();
    const bool isPassable = Formula::IsPassable(*control, wall);
    if (isPassable) {
        // Inside the wall there is no gravity, jumping or deceleration until OnExitWall.
        control->SetActiveControl(false);
    } else {
        control->StopMoving();
    }
    onEnterWall.Emit(isPassable);
    return isPassable;
}

void DefaultVehicleCollision::OnExitWall(Wall& wall) {
    control->SetActiveControl(true);
    Formula::SetSpeedX(*control, Formula::CalculateSlowSpeedByWall(*control, wall));
    TimeController::SlowMotion(0, 1, 0.3f);
    onExitWall.Emit();
}

}  // namespace Orrikel::Vrom
