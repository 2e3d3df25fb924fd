// An enemy runs or flies ahead of the hero until he, or a wall, hits it. Its state machine decides what a hit does.
#pragma once

#include "core/framework/EventOf.h"
#include "gameplay/hero/PlayerModifiers.h"
#include "gameplay/hero/VehicleConfig.h"
#include "gameplay/world/Entity.h"

namespace Engine {
class Collider;
}

namespace Orrikel::Vrom {

class BaseEnemyView;
class Movement;

NAMED_ENUM(EnemyType, NonVehicle, Vehicle)

struct EnemyConfig {
    void Describe(Fields& fields);

    bool HasVehicle() const { return type == EnemyType::Vehicle && vehicleConfig.type != VehicleType::DefaultVehicle; }

    EnemyType type = EnemyType::NonVehicle;
    int rechargePoint = 0;  ///< What the hit adds towards the hero's next jump charge.
    std::vector<PlayerModifierConfig> modifierConfigs;
    VehicleConfig vehicleConfig;
};

enum class DamageSource { Player, Wall };

struct EnemyDamageResult {
    DamageSource source = DamageSource::Player;
    Vec2 position{0, 0};      ///< Where the hero hit it.
    bool isCaptured = false;  ///< He took over its vehicle.
};

class EnemyCollider : public Component {
public:
    void Describe(Fields& fields) override;

    /// Switches the objects of the damage and terrain colliders; the recycler still finds the enemy.
    void Activate(bool isActive);

    Ref<Collider> damageCollider;
    Ref<Collider> recycleCollider;
    Ref<Collider> terrainCollider;
};

class Enemy : public Component, public IEntity, public IRecycleable {
public:
    using ActiveChangedHandler = void(bool isActive);

    /// Raised with true whenever any enemy is enabled, and with false whenever one is disabled.
    static inline EventOf<ActiveChangedHandler> onActiveChangedE;
    static void OnActiveChanged(bool isActive) { onActiveChangedE.Raise(isActive); }

    void Describe(Fields& fields) override;

    /// Starts it running.
    void Construct(Player& player) override;
    void Initialize(const MilestoneConfig& milestone) override;
    Object& RootObject() override { return *object; }

    Observable<EnemyDamageResult>& OnDamage() { return onDamaged; }
    void BroadcastDamageEvent(const EnemyDamageResult& result) { onDamaged.Emit(result); }
    void Damage(const EnemyDamageResult& result) { BroadcastDamageEvent(result); }

    Ref<BaseEnemyView> view;
    Ref<EnemyCollider> enemyCollider;
    Ref<Movement> movement;
    EnemyConfig config;
    PlayerModifiers modifiers;  ///< What it does to the hero on contact, in the milestone that it was spawned in.

private:
    void OnEnable() override;
    void OnDisable() override;

    Subject<EnemyDamageResult> onDamaged;
};

/// What an enemy drops when the hero hits it.
class EnemyDebris : public Component, public IRecycleable {
public:
    Object& RootObject() override { return *object; }
};

}  // namespace Orrikel::Vrom
