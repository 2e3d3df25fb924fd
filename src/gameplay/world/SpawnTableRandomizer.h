// Rolls the chunks of one milestone from its spawn table. The bags keep their stock from chunk to chunk.
#pragma once

#include "gameplay/world/SpawnTable.h"

namespace Orrikel::Vrom {

/// A bag that draws without replacement and refills when it is empty.
class SpawnConfigList {
public:
    template <std::derived_from<IRollable> Entry>
    explicit SpawnConfigList(const std::vector<Entry>& list) : stocks(list.size()) {
        for (const auto& entry : list) entries.emplace_back(entry.ID(), entry.Weight());
    }

    /// Every entry that still has stock is equally likely, however much it has. "" if no entry has weight.
    std::string Next();

private:
    std::vector<EntitySpawnConfig> entries;
    std::vector<int> stocks;
};

/// Draws the ids of one entity type.
class EntityRoller {
public:
    explicit EntityRoller(const BaseEntitySpawnTable& table) : specials(table.Specials()), normals(table.Normals()) {}

    /// One special draw, which is "Empty" while it is locked, and normal draws for the slots that it leaves.
    std::vector<std::string> Spawn(int rollAmount);

private:
    SpawnConfigList specials;
    SpawnConfigList normals;
};

class TerrainSpawnRandomizer {
public:
    explicit TerrainSpawnRandomizer(const std::vector<TerrainSpawnConfig>& terrains);

    Template Spawn() { return templates.at(bag.Next()); }

private:
    SpawnConfigList bag;
    std::map<std::string, Template> templates;  ///< By id.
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

    const RandomizedSpawnConfig& Roll();

    RandomizedSpawnConfig chunkConfig;  ///< The latest roll.

private:
    TerrainSpawnRandomizer terrains;
    EntityRoller groundEnemies;
    EntityRoller aerialEnemies;
    EntityRoller buildings;
    bool mustSpawnLootbox;
    int entityCounter = 0;
};

}  // namespace Orrikel::Vrom
