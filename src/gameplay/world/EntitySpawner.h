// Takes the things of a run from the pool, hands them the hero and the milestone, and files them by kind.
#pragma once

#include "core/framework/ComponentSingleton.h"
#include "gameplay/world/Entity.h"

namespace Orrikel::Vrom {

struct SpawnElement;

class EntitySpawner : public ComponentSingleton<EntitySpawner> {
public:
    void Describe(Fields& fields) override;

    void Construct(Player& player);
    void Initialize(const MilestoneConfig& milestone);

    // Positions are in the world.
    /// Does nothing for "Empty", or for an id that has no template.
    void SpawnEntity(const SpawnElement& element, Vec2 position);
    Object& Spawn(EntityType type, const Template& source, Vec2 position);
    Object& SpawnTerrain(const Template& source, Vec2 position) { return Spawn(EntityType::Terrain, source, position); }
    Object& SpawnBasicTerrain(Vec2 position) { return SpawnTerrain(basicTerrainTemplate, position); }
    Object& SpawnCastleTerrain(Vec2 position) { return SpawnTerrain(castleTerrainTemplate, position); }
    Object& SpawnWall(Vec2 position) { return Spawn(EntityType::Wall, wallTemplate, position); }
    /// The active castle's.
    Object& SpawnBoss(Vec2 position);

    void Recycle(Object& spawned);

private:
    Template basicTerrainTemplate;
    Template wallTemplate;
    Template castleTerrainTemplate;

    Ref<Player> player;
    const MilestoneConfig* milestone = nullptr;
};

}  // namespace Orrikel::Vrom
