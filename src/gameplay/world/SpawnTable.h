// What the chunks of a milestone may hold: assets/DataAssets/SpawnTables/<name>.json. A weight is a whole number, the
// times that its entry is drawn from one filling of its bag.
#pragma once

#include "gameplay/world/TerrainConfig.h"

namespace Orrikel::Vrom {

struct EntitySpawnConfig {
    /// The ids that a table may name for that type.
    static std::vector<std::string> GetID(EntityType type);
    void Describe(Fields& fields) { fields.Add(NAMED(id, weight)); }

    std::string id;
    int weight = 0;
};

struct TerrainSpawnConfig {
    void Describe(Fields& fields) { fields.Add(NAMED(config, weight)); }

    Template config;
    int weight = 0;
};

/// The two bags of one entity type.
struct EntitySpawnTable {
    void Describe(Fields& fields);

    /// "Empty" and "Normal", each only if it has weight.
    std::vector<EntitySpawnConfig> Normals() const;
    /// The authored specials, then "Empty" if it has weight.
    std::vector<EntitySpawnConfig> Specials() const;

    int emptyNormalWeight = 0;
    int normalWeight = 0;
    int emptySpecialWeight = 0;
    std::vector<EntitySpawnConfig> specials;
};

struct SpawnTable {
    /// A table that is missing or could not be rolled is a ContentError.
    static SpawnTable Load(const std::string& name);
    void Describe(Fields& fields);

    std::vector<TerrainSpawnConfig> terrains;
    EntitySpawnTable buildings;
    EntitySpawnTable groundEnemies;
    EntitySpawnTable aerialEnemies;
};

}  // namespace Orrikel::Vrom
