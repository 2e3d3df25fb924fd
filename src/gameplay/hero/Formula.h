// The hero's speed against the ground, walls and enemies. Speeds are horizontal unless named otherwise.
#pragma once

namespace Orrikel::Vrom {

class DefaultVehicleControl;
class VehicleControl;
class Wall;

namespace Formula {

void SetSpeedX(VehicleControl& vehicle, float x);
void SetSpeedY(VehicleControl& vehicle, float y);
void AccelerateX(VehicleControl& vehicle, float amount, float minClamp, float maxClamp);

/// The wall's strength less his resistance.
float GetFinalWallStrength(const DefaultVehicleControl& vehicle, const Wall& wall);
bool IsPassable(const DefaultVehicleControl& vehicle, const Wall& wall);
/// The speed he is left with behind the wall.
float CalculateSlowSpeedByWall(const DefaultVehicleControl& vehicle, const Wall& wall);
/// The speed he is left with after an enemy. An enemy alone never stops him.
float CalculateSlowSpeedByEnemy(const DefaultVehicleControl& vehicle, float slowAmount);

/// Pulls him back towards his maximum speed.
void UpdateTerminalDeaccel(DefaultVehicleControl& vehicle, float dt);
/// The steady loss of speed, in the air as on the ground.
void UpdateGroundDeaccel(DefaultVehicleControl& vehicle, float dt);

}  // namespace Formula

}  // namespace Orrikel::Vrom
