/*
 * Turns a type and an id into a template, draws an object from the pool, prepares it and hangs it
 * under the parent of its type. The hero and the milestone row have to be set before Spawn, which
 * passes both to the entity. A boss takes a shorter way, with neither row nor parent.
 */
#include "gameplay/world/EntitySpawner.h"

#include "core/app/Blackboard.h"
#include "core/app/GlobalConstants.h"
#include "engine/scene/Pool.h"
#include "gameplay/hero/Player.h"
#include "gameplay/world/Boss.h"
#include "gameplay/world/EntityParents.h"
#include "gameplay/world/SpawnTableRandomizer.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(EntitySpawner);

void EntitySpawner::Describe(Fields& fields) {
    fields.Add(NAMED(basicTerrainTemplate, wallTemplate, castleTerrainTemplate));
}

void EntitySpawner::Construct(Player& hero) {
    player = &hero;
}

void EntitySpawner::Initialize(const MilestoneConfig& row) {
    milestone = &row;
}

void EntitySpawner::SpawnEntity(const SpawnElement& element, Vec2 position) {
    if (element.ID == GlobalConstants::EMPTY_ID) return;
    const auto type = NameOf(element.type);
    // A GroundEnemy with the normal id becomes "GroundEnemy/GroundEnemy_Normal"; other ids follow
    // the slash as they stand.
    const Template source(type + '/' + (element.ID == GlobalConstants::NORMAL_ID ? type + "_Normal" : element.ID));
    if (source.Exists()) Spawn(element.type, source, position);
}

Object& EntitySpawner::Spawn(EntityType type, const Template& source, Vec2 position) {
    // Checked before the pool is touched, so a throw leaves no half-prepared object in the scene.
    if (!milestone) throw std::logic_error("The entity spawner has no milestone yet");
    auto& spawned = Pool::Spawn(source, position);
    auto& entity = spawned.Require<IEntity>();
    entity.Construct(*player);
    entity.Initialize(*milestone);
    EntityParents::Parent(spawned, NameOf(type));
    return spawned;
}

Object& EntitySpawner::SpawnBoss(Vec2 position) {
    const Template source("Boss/" + Blackboard::GameplayProgress().ActiveCastle().ID());
    auto& spawned = Pool::Spawn(source, position);
    spawned.Require<Boss>().Construct(*player);
    return spawned;
}

void EntitySpawner::Recycle(Object& spawned) {
    Pool::Recycle(spawned);
}

}  // namespace Orrikel::Vrom
