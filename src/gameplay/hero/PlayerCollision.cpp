/*
 * Hands enemy, wall and boss contacts to the active vehicle's collision part, then tells
 * subscribers about the enemy and wall ones. The vehicle is looked up on each call, because a
 * contact can replace it.
 */
#include "gameplay/hero/PlayerCollision.h"

#include "gameplay/hero/VehicleController.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(PlayerCollision);

void PlayerCollision::Describe(Fields& fields) {
    fields.Add(NAMED(vehicleController));
}

void PlayerCollision::OnCollideEnemy(Enemy& enemy) {
    ActiveCollision().OnCollideEnemy(enemy);
    onCollideEnemy.Emit(enemy);
}

bool PlayerCollision::OnEnterWall(Wall& wall) {
    // Comes first, so that ActiveCollision() below finds the default vehicle and not the ride that
    // this ends.
    vehicleController->SwitchVehicleToDefault();
    // Stored before the emit, so listeners that ask IsInsideWall() get the new answer. It stays
    // false if he does not break through.
    const bool breaksThrough = isInsideWall = ActiveCollision().OnEnterWall(wall);
    onEnterWall.Emit(breaksThrough);
    return breaksThrough;
}

void PlayerCollision::OnExitWall(Wall& wall) {
    isInsideWall = false;
    ActiveCollision().OnExitWall(wall);
    onExitWall.Emit();
}

void PlayerCollision::OnCollideBoss(bool success) {
    ActiveCollision().OnCollideBoss(success);
}

VehicleCollision& PlayerCollision::ActiveCollision() const {
    return *vehicleController->activeVehicle->collision;
}

}  // namespace Orrikel::Vrom
