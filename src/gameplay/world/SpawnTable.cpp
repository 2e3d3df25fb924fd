#include "gameplay/world/SpawnTable.h"

#include <set>

#include "core/app/GlobalConstants.h"
#include "engine/base/Assets.h"

namespace Orrikel::Vrom {
namespace {

void AddIfWeighted(std::vector<EntitySpawnConfig>& list, std::string id, int weight) {
    if (weight > 0) list.push_back({std::move(id), weight});
}

template <class Entries>
bool HasWeight(const Entries& entries) {
    return std::ranges::any_of(entries, [](const auto& entry) { return entry.weight > 0; });
}

}  // namespace

std::vector<std::string> EntitySpawnConfig::GetID(EntityType type) {
    return Template::List(NameOf(type));
}

void EntitySpawnTable::Describe(Fields& fields) {
    fields.Add(NAMED(emptyNormalWeight, normalWeight, emptySpecialWeight, specials));
}

std::vector<EntitySpawnConfig> EntitySpawnTable::Normals() const {
    std::vector<EntitySpawnConfig> list;
    AddIfWeighted(list, GlobalConstants::EMPTY_ID, emptyNormalWeight);
    AddIfWeighted(list, GlobalConstants::NORMAL_ID, normalWeight);
    return list;
}

std::vector<EntitySpawnConfig> EntitySpawnTable::Specials() const {
    auto list = specials;
    AddIfWeighted(list, GlobalConstants::EMPTY_ID, emptySpecialWeight);
    return list;
}

SpawnTable SpawnTable::Load(const std::string& name) {
    const auto data = Assets::Load("DataAssets/SpawnTables/" + name);
    auto table = Read<SpawnTable>(data);
    if (!HasWeight(table.terrains)) data.Fail("no terrain has weight");
    std::set<std::string> seen;
    for (const auto& [terrain, weight] : table.terrains) {
        if (!seen.insert(terrain.Name()).second) data.Fail(terrain.Name() + " is listed twice");
        if (TerrainPoints::Of(terrain).aerialPositions.size() < TerrainPoints::AerialPositionsNeeded) {
            data.Fail(terrain.Name() + " has too few aerial positions");
        }
    }
    for (const auto* entities : {&table.buildings, &table.groundEnemies, &table.aerialEnemies}) {
        if (!entities->specials.empty() && !HasWeight(entities->Specials())) data.Fail("no special has weight");
    }
    return table;
}

void SpawnTable::Describe(Fields& fields) {
    fields.Add(NAMED(terrains, buildings, groundEnemies, aerialEnemies));
}

}  // namespace Orrikel::Vrom
