/*
 * Works out how much horizontal speed the hero keeps against walls, enemies and the ground. The
 * wall and enemy functions only return a verdict or a speed and leave it to the caller to apply
 * it. The two Update functions change the vehicle at once through AccelerateX, which leaves the
 * vertical speed alone.
 */
#include "gameplay/hero/Formula.h"

#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/world/Wall.h"

namespace Orrikel::Vrom {

void Formula::SetSpeedX(VehicleControl& vehicle, float x) {
    vehicle.SetVelocity({x, vehicle.Velocity().y});
}

void Formula::SetSpeedY(VehicleControl& vehicle, float y) {
    vehicle.SetVelocity({vehicle.Velocity().x, y});
}

void Formula::AccelerateX(VehicleControl& vehicle, float amount, float minClamp, float maxClamp) {
    SetSpeedX(vehicle, Clamp(vehicle.Velocity().x + amount, minClamp, maxClamp));
}

float Formula::GetFinalWallStrength(const DefaultVehicleControl& vehicle, const Wall& wall) {
    return std::max(wall.wallStrength - vehicle.wallSlowResistance(), 0.0f);
}

// With strength 10, resistance 4 and minimum 2, the final strength is 6, so he needs more than 8
// to pass. At speed 9 CalculateSlowSpeedByWall then leaves him 3; at 7 it would give 1, and the
// minimum of 2 holds instead.
bool Formula::IsPassable(const DefaultVehicleControl& vehicle, const Wall& wall) {
    return vehicle.Velocity().x > GetFinalWallStrength(vehicle, wall) + wall.minWallStrength;
}

float Formula::CalculateSlowSpeedByWall(const DefaultVehicleControl& vehicle, const Wall& wall) {
    return std::max(vehicle.Velocity().x - GetFinalWallStrength(vehicle, wall), wall.minWallStrength);
}

float Formula::CalculateSlowSpeedByEnemy(const DefaultVehicleControl& vehicle, float slowAmount) {
    const float speed = vehicle.Velocity().x;
    return Clamp(speed - std::max(slowAmount - vehicle.entitySlowResistance(), 0.0f), vehicle.deadSpeedX, speed);
}

// The loss is proportional to the excess, so it fades as he nears the maximum: 4 too fast with
// factor 0.5 costs 2 per second. Below the maximum the amount is 0, yet the lower clamp still
// lifts a negative speed to 0.
void Formula::UpdateTerminalDeaccel(DefaultVehicleControl& vehicle, float dt) {
    const float excess = std::max(vehicle.Velocity().x - vehicle.maxSpeed(), 0.0f);
    AccelerateX(vehicle, -excess * vehicle.maxSpeedSlowFactor * dt, 0, LargestFloat);
}

void Formula::UpdateGroundDeaccel(DefaultVehicleControl& vehicle, float dt) {
    AccelerateX(vehicle, -std::max(vehicle.flatSlowFactor - vehicle.entitySlowResistance(), 0.0f) * dt, 0,
                LargestFloat);
}

}  // namespace Orrikel::Vrom
