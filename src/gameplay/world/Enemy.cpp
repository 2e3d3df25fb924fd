/*
 * Connects an enemy's parts to the hero and turns contacts of its damage collider into calls to
 * the collision rules. Those rules send a hit back through the enemy's own damage event, to which
 * its state machine listens.
 */
#include "gameplay/world/Enemy.h"

#include "core/config/CastleConfig.h"
#include "gameplay/hero/Movement.h"
#include "gameplay/hero/Player.h"
#include "gameplay/world/CollisionResolver.h"
#include "gameplay/world/EnemyFSM.h"
#include "gameplay/world/EnemyView.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(Enemy);
REGISTER_COMPONENT(EnemyCollider);
REGISTER_COMPONENT(EnemyDebris);

void EnemyConfig::Describe(Fields& fields) {
    fields.Add(NAMED(type, rechargePoint, modifierConfigs, vehicleConfig));
}

void EnemyCollider::Describe(Fields& fields) {
    fields.Add(NAMED(damageCollider, recycleCollider, terrainCollider));
}

void EnemyCollider::Activate(bool isActive) {
    if (terrainCollider) terrainCollider->object->SetActive(isActive);
    if (damageCollider) damageCollider->object->SetActive(isActive);
}

void Enemy::Describe(Fields& fields) {
    fields.Add(NAMED(view, enemyCollider, movement, config));
}

void Enemy::Construct(Player& player) {
    view->Construct(*movement, *player.movement);
    // Comes last because it enters the running state at once, and the view should be set up by
    // then.
    object->Require<IEnemyFSM>().Construct(*player.movement);
}

void Enemy::Initialize(const MilestoneConfig& milestone) {
    // Built afresh from the config, so a pooled enemy does not pile up the slowdowns of earlier
    // milestones.
    modifiers = PlayerModifiers(config.modifierConfigs);
    if (object->name.find("Soldier") != std::string::npos) {
        modifiers.Add(PlayerModifierType::SlowDown, milestone.soldierSlow);
    }
}

void Enemy::OnEnable() {
    OnActiveChanged(true);
    // The enemy's own collider is passed as the source, which is what lets the wall rule recognise
    // it.
    whileEnabled += enemyCollider->damageCollider->OnTriggerEnter().Subscribe(
        [this](Collider& other) { CollisionResolver::Resolve(*enemyCollider->damageCollider, other); });
}

void Enemy::OnDisable() {
    OnActiveChanged(false);
}

}  // namespace Orrikel::Vrom
