/*
 * Sorts a contact by its tags and passes it to the hero, enemy, wall, building or boss concerned.
 * The source's tag picks the branch, so a contact seen from the other side may have a different
 * rule or none. Owners are looked up among the parents of the tagged object.
 */
#include "gameplay/world/CollisionResolver.h"

#include "core/app/GameEvents.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerCollision.h"
#include "gameplay/hero/VehicleController.h"
#include "gameplay/world/Boss.h"
#include "gameplay/world/Building.h"
#include "gameplay/world/Enemy.h"
#include "gameplay/world/Wall.h"

namespace Orrikel::Vrom::CollisionResolver {
namespace {

/// For a tag that promises a T: using the handle is an error if the template breaks that promise.
template <class T>
Ref<T> Owner(const Object& tagged) {
    return tagged.GetInParents<T>();
}

Vec2 Midpoint(const Object& a, const Object& b) {
    return (a.WorldPosition() + b.WorldPosition()) * 0.5f;
}

void DamageEnemy(const Object& part, const EnemyDamageResult& result) {
    // A part with no enemy above it is ignored, which lets a slam touch other things.
    if (auto* enemy = part.GetInParents<Enemy>()) enemy->BroadcastDamageEvent(result);
}

void HitEnemy(Player& player, Enemy& enemy) {
    // A wall is crossed without gravity, so a knock or a blast in there would carry him up for ever.
    if (player.collision->IsInsideWall()) return;

    bool isCaptured = false;
    if (enemy.config.HasVehicle()) {
        isCaptured = player.vehicleController->TrySwitchVehicle(enemy.config.vehicleConfig);
        GameEvents::OnHitVehicle(enemy.config.vehicleConfig.type);
    }
    // The hero reacts before the enemy is told. The enemy's toss reads his velocity during the
    // broadcast, so any change made here to his speed is already in it.
    player.collision->OnCollideEnemy(enemy);
    enemy.BroadcastDamageEvent({DamageSource::Player, Midpoint(*player.collision->object, *enemy.object), isCaptured});
}

void ResolveForPlayer(Player& player, const Object& target) {
    if (target.tag == Tag::Damage) {
        if (auto* enemy = target.GetInParents<Enemy>()) HitEnemy(player, *enemy);
    } else if (target.tag == Tag::Wall) {
        auto& wall = *Owner<Wall>(target);
        // The argument is evaluated first, so the hero enters before the wall hears of it and his
        // result is passed on.
        wall.OnEnterWall(player.collision->OnEnterWall(wall));
    } else if (target.tag == Tag::WallOut) {
        auto& wall = *Owner<Wall>(target);
        player.collision->OnExitWall(wall);
        wall.OnExitWall();
    } else if (target.tag == Tag::Building) {
        if (auto* building = target.GetInParents<Building>()) building->BroadcastOnDamageByPlayer(*player.movement);
    } else if (target.tag == Tag::Boss) {
        auto& boss = *Owner<Boss>(target);
        boss.Damaged();
        // Asked after the hit, so it reports the outcome of this one; exactly 0 hit points counts
        // as defeated.
        player.collision->OnCollideBoss(boss.IsDefeated());
    }
}

}  // namespace

void Resolve(Object& source, Object& target) {
    if (source.tag == Tag::Player) {
        ResolveForPlayer(*Owner<Player>(source), target);
    } else if (source.tag == Tag::Damage && (target.tag == Tag::Wall || target.tag == Tag::WallOut)) {
        // Position and capture keep their defaults, which is enough because the view reads the
        // position only for hits by the hero.
        DamageEnemy(source, {DamageSource::Wall});
    } else if (source.tag == Tag::MeteorSlam) {
        // A slam counts as the hero's hit but bypasses HitEnemy, so it takes no vehicle and does
        // not check whether he is inside a wall.
        DamageEnemy(target, {DamageSource::Player, Midpoint(source, target)});
    }
}

void Resolve(Collider& source, Collider& target) {
    Resolve(*source.object, *target.object);
}

}  // namespace Orrikel::Vrom::CollisionResolver
