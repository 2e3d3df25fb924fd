// Rolls the chunks of one milestone from its spawn table. The bags keep their stock from chunk to chunk.
#pragma once

#include "gameplay/world/SpawnTable.h"

namespace Orrikel::Vrom {

class GameUnlockables;

/// A bag that draws without replacement and refills when it is empty.
class SpawnConfigList {
public:
    explicit SpawnConfigList(std::vector<EntitySpawnConfig> entries);

    /// Every entry that still has stock is equally likely, however much it has. "" if no entry has weight.
    std::string Next();

private:
    std::vector<EntitySpawnConfig> entries;
    std::vector<int> stocks;
};

/// Draws the ids of one entity type.
class EntityRoller {
public:
    explicit EntityRoller(const EntitySpawnTable& table) : specials(table.Specials()), normals(table.Normals()) {}

    /// One special draw, which is "Empty" while it is locked, and normal draws for the slots that it leaves.
    std::vector<std::string> Spawn(int rollAmount, const GameUnlockables& unlockables);

private:
    SpawnConfigList specials;
    SpawnConfigList normals;
};

class TerrainSpawnRandomizer {
public:
    explicit TerrainSpawnRandomizer(const std::vector<TerrainSpawnConfig>& terrains);

    Template Spawn() { return Template(paths.Next()); }

private:
    SpawnConfigList paths;
};

struct SpawnElement {
    EntityType type;
    std::string ID;
    Vec2 localPos;  ///< On the chunk's terrain piece.
};

struct RandomizedSpawnConfig {
    Template terrain;
    std::vector<SpawnElement> elements;  ///< In roll order, "Empty" ones included.
};

class SpawnTableRandomizer {
public:
    /// With `mustSpawnLootbox`, one element of the milestone becomes the lootbox carrier, if that is unlocked.
    SpawnTableRandomizer(const SpawnTable& table, bool mustSpawnLootbox);

    RandomizedSpawnConfig Roll();

private:
    TerrainSpawnRandomizer terrains;
    EntityRoller groundEnemies;
    EntityRoller aerialEnemies;
    EntityRoller buildings;
    bool mustSpawnLootbox;
    int entityCounter = 0;
};

}  // namespace Orrikel::Vrom
