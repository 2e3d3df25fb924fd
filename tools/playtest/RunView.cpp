/*
 * Builds a view of the hero and of the living enemies from the game's objects at the moment of the
 * call. Nothing is kept between calls, so whoever wants an enemy's speed must compare two looks.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "gameplay/hero/LauncherVehicleControl.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/VehicleController.h"
#include "gameplay/world/Enemy.h"
#include "playtest/View.h"

namespace Playtest {

using namespace Engine;
using namespace Orrikel::Vrom;

std::optional<HeroView> SeeHero() {
    const auto* player = World::Find<Player>();
    // Without a player there is no view, and the pilot then merely lets a frame pass.
    if (!player) return {};
    const auto& vehicles = *player->vehicleController;
    // The zone is read from the launch control whatever vehicle is active.
    return HeroView{.position = player->object->WorldPosition(),
                    .velocity = player->movement->Velocity(),
                    .vehicle = NameOf(vehicles.activeVehicle->config.type),
                    .grounded = player->isGrounded(),
                    .charges = player->jump->charge.Value(),
                    .zone = vehicles.launchVehicleControl->index.Value()};
}

std::vector<EnemyView> SeeEnemies() {
    std::vector<EnemyView> enemies;
    // Neither sorted nor limited to what is near; the pilot's LookAhead does both.
    for (const auto* enemy : World::FindAll<Enemy>()) {
        const bool isAlive = enemy->enemyCollider->damageCollider->IsRunning();
        if (isAlive) enemies.push_back({enemy->object->name, enemy->object->WorldPosition()});
    }
    return enemies;
}

}  // namespace Playtest
