/*
 * Loads a spawn table and rejects, before a chunk is rolled from it, contents that would make a
 * roll fail. It also builds the "Empty" and "Normal" list that an entity type is drawn from
 * besides its specials.
 */
#include "gameplay/world/SpawnTable.h"

#include <set>

#include "engine/base/Assets.h"

namespace Orrikel::Vrom {

template <class Entries>
static bool HasWeight(const Entries& entries) {
    return std::ranges::any_of(entries, [](const IRollable& entry) { return entry.Weight() > 0; });
}

void BaseEntitySpawnTable::Add(std::vector<EntitySpawnConfig>& list, std::string id, int weight) {
    if (weight > 0) list.emplace_back(std::move(id), weight);
}

std::vector<EntitySpawnConfig> BaseEntitySpawnTable::Normals() const {
    std::vector<EntitySpawnConfig> list;
    Add(list, EmptyID, emptyNormalWeight);
    Add(list, NormalID, normalWeight);
    return list;
}

SpawnTable SpawnTable::Load(const std::string& name) {
    const auto data = Assets::Load("DataAssets/SpawnTables/" + name);
    auto table = Read<SpawnTable>(data);
    // Without weight the terrain bag would yield "", for which TerrainSpawnRandomizer has no
    // template.
    if (!HasWeight(table.terrains)) data.Fail("no terrain has weight");
    std::set<std::string> seen;
    for (const auto& terrain : table.terrains) {
        // Templates are kept by id there, so a second entry would replace the first.
        if (!seen.insert(terrain.ID()).second) data.Fail(terrain.ID() + " is listed twice");
        // SpawnTableRandomizer::Roll takes positions with at(), which throws when they run out.
        if (TerrainPoints::Of(terrain.config).aerialPositions.size() < TerrainPoints::AerialPositionsNeeded) {
            data.Fail(terrain.ID() + " has too few aerial positions");
        }
    }
    for (const auto& bag :
         {table.buildings.Specials(), table.groundEnemies.Specials(), table.aerialEnemies.Specials()}) {
        // An empty bag is allowed, and so are specials of weight 0 as long as "Empty" has weight.
        if (!bag.empty() && !HasWeight(bag)) data.Fail("no special has weight");
    }
    return table;
}

void SpawnTable::Describe(Fields& fields) {
    fields.Add(NAMED(terrains, buildings, groundEnemies, aerialEnemies));
}

}  // namespace Orrikel::Vrom
