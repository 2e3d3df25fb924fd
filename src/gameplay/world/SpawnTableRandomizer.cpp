#include "gameplay/world/SpawnTableRandomizer.h"

#include "core/app/Blackboard.h"
#include "core/app/GlobalConstants.h"
#include "core/framework/CollectionsUtility.h"
#include "engine/base/Random.h"

namespace Orrikel::Vrom {
namespace {

using namespace GlobalConstants::Gameplay;

constexpr int BuildingSpawnRollAmt = 1;

std::vector<EntitySpawnConfig> ByPath(const std::vector<TerrainSpawnConfig>& terrains) {
    std::vector<EntitySpawnConfig> entries;
    for (const auto& [terrain, weight] : terrains) entries.push_back({terrain.Path(), weight});
    return entries;
}

}  // namespace

SpawnConfigList::SpawnConfigList(std::vector<EntitySpawnConfig> entries)
    : entries(std::move(entries)), stocks(this->entries.size()) {}

std::string SpawnConfigList::Next() {
    const auto hasStock = [this] { return std::ranges::any_of(stocks, [](int stock) { return stock > 0; }); };
    if (!hasStock()) std::ranges::transform(entries, stocks.begin(), &EntitySpawnConfig::weight);
    if (!hasStock()) return "";
    while (true) {
        const int index = Random::Integer(0, int(entries.size()));
        if (stocks[index] <= 0) continue;
        --stocks[index];
        return entries[index].id;
    }
}

std::vector<std::string> EntityRoller::Spawn(int rollAmount, const GameUnlockables& unlockables) {
    auto special = specials.Next();
    if (!unlockables.HasEnemy(special)) special = GlobalConstants::EMPTY_ID;
    if (special != GlobalConstants::EMPTY_ID) --rollAmount;
    std::vector ids{special};
    for (; rollAmount > 0; --rollAmount) {
        if (auto id = normals.Next(); !id.empty()) ids.push_back(std::move(id));
    }
    return ids;
}

TerrainSpawnRandomizer::TerrainSpawnRandomizer(const std::vector<TerrainSpawnConfig>& terrains)
    : paths(ByPath(terrains)) {}

SpawnTableRandomizer::SpawnTableRandomizer(const SpawnTable& table, bool mustSpawnLootbox)
    : terrains(table.terrains),
      groundEnemies(table.groundEnemies),
      aerialEnemies(table.aerialEnemies),
      buildings(table.buildings),
      mustSpawnLootbox(mustSpawnLootbox) {}

RandomizedSpawnConfig SpawnTableRandomizer::Roll() {
    const auto& unlockables = Blackboard::Unlockables();
    RandomizedSpawnConfig chunk{terrains.Spawn(), {}};
    const auto points = TerrainPoints::Of(chunk.terrain);
    const auto aerialPositions = CollectionsUtility::CopyAndShuffle(points.aerialPositions);
    std::size_t aerialIndex = 0;

    const auto nextPosition = [&](EntityType type) -> Vec2 {
        if (type == EntityType::AerialEnemy) return aerialPositions.at(aerialIndex++);
        if (type == EntityType::Building) return points.buildingPos;
        return {Random::Range(0, TerrainLength), GroundEnemySpawnHeight};
    };
    const auto roll = [&](EntityType type, EntityRoller& roller, int rollAmount) {
        for (auto& id : roller.Spawn(rollAmount, unlockables)) {
            const bool isCarriersTurn = entityCounter++ == LootboxSpawnIndex;
            if (isCarriersTurn && mustSpawnLootbox && unlockables.HasEnemy(LootboxCarrierID)) {
                chunk.elements.push_back({EntityType::AerialEnemy, LootboxCarrierID, points.LootboxPosition});
            } else {
                chunk.elements.push_back({type, std::move(id), nextPosition(type)});
            }
        }
    };
    roll(EntityType::GroundEnemy, groundEnemies, GroundEnemySpawnRollAmt);
    roll(EntityType::AerialEnemy, aerialEnemies, AerialEnemySpawnRollAmt);
    roll(EntityType::Building, buildings, BuildingSpawnRollAmt);
    return chunk;
}

}  // namespace Orrikel::Vrom
