/*
 * Draws a terrain and then entity ids from bags, and gives each id a place on that terrain.
 * Spawner makes a new SpawnTableRandomizer for each milestone, so the bags and entityCounter run
 * on through its chunks and then start afresh. Roll overwrites chunkConfig, and with it the result
 * of the call before, so a caller that needs the elements for longer has to copy them.
 */
#include "gameplay/world/SpawnTableRandomizer.h"

#include "core/app/Blackboard.h"
#include "core/app/GlobalConstants.h"
#include "core/framework/CollectionsUtility.h"
#include "engine/base/Random.h"

namespace Orrikel::Vrom {

using namespace GlobalConstants::Gameplay;

constexpr int BuildingSpawnRollAmt = 1;

std::string SpawnConfigList::Next() {
    const auto hasStock = [this] { return std::ranges::any_of(stocks, [](int stock) { return stock > 0; }); };
    // Weights 2 and 1 make a cycle of three draws, two of the first entry and one of the second in
    // random order; the fourth draw refills.
    if (!hasStock()) std::ranges::transform(entries, stocks.begin(), &EntitySpawnConfig::weight);
    if (!hasStock()) return "";
    while (true) {
        const int index = Random::Integer(0, int(entries.size()));
        // The loop ends because at least one stock is positive here.
        if (stocks[index] <= 0) continue;
        --stocks[index];
        return entries[index].id;
    }
}

std::vector<std::string> EntityRoller::Spawn(int rollAmount) {
    auto special = specials.Next();
    if (!Blackboard::Unlockables().HasEnemy(special)) special = GlobalConstants::EMPTY_ID;
    // "Empty" takes no slot: for a rollAmount of 3 it comes with up to three normals, another
    // special with up to two.
    if (special != GlobalConstants::EMPTY_ID) --rollAmount;
    std::vector ids{special};
    for (; rollAmount > 0; --rollAmount) {
        if (auto id = normals.Next(); !id.empty()) ids.push_back(std::move(id));
    }
    return ids;
}

TerrainSpawnRandomizer::TerrainSpawnRandomizer(const std::vector<TerrainSpawnConfig>& terrains) : bag(terrains) {
    for (const auto& terrain : terrains) templates[terrain.ID()] = terrain.config;
}

SpawnTableRandomizer::SpawnTableRandomizer(const SpawnTable& table, bool mustSpawnLootbox)
    : terrains(table.terrains),
      groundEnemies(table.groundEnemies),
      aerialEnemies(table.aerialEnemies),
      buildings(table.buildings),
      mustSpawnLootbox(mustSpawnLootbox) {}

const RandomizedSpawnConfig& SpawnTableRandomizer::Roll() {
    const auto& unlockables = Blackboard::Unlockables();
    chunkConfig = {terrains.Spawn(), {}};
    const auto points = TerrainPoints::Of(chunkConfig.terrain);
    const auto aerialPositions = CollectionsUtility::CopyAndShuffle(points.aerialPositions);
    std::size_t aerialIndex = 0;

    const auto nextPosition = [&](EntityType type) -> Vec2 {
        // An "Empty" entry uses up a position too, so a rollAmount of n can need n + 1 of them.
        if (type == EntityType::AerialEnemy) return aerialPositions.at(aerialIndex++);
        if (type == EntityType::Building) return points.buildingPos;
        return {Random::Range(0, TerrainLength), GroundEnemySpawnHeight};
    };
    const auto roll = [&](EntityType type, EntityRoller& roller, int rollAmount) {
        for (auto& id : roller.Spawn(rollAmount)) {
            // Counts the elements of the whole milestone, whether or not a carrier is due, so the
            // index is met at most once.
            const bool isCarriersTurn = entityCounter++ == LootboxSpawnIndex;
            if (isCarriersTurn && mustSpawnLootbox && unlockables.HasEnemy(LootboxCarrierID)) {
                // Replaces the drawn entry, whatever its type, and takes no position from the
                // shuffled list.
                chunkConfig.elements.push_back({EntityType::AerialEnemy, LootboxCarrierID, points.LootboxPosition});
            } else {
                chunkConfig.elements.push_back({type, std::move(id), nextPosition(type)});
            }
        }
    };
    roll(EntityType::GroundEnemy, groundEnemies, GroundEnemySpawnRollAmt);
    roll(EntityType::AerialEnemy, aerialEnemies, AerialEnemySpawnRollAmt);
    roll(EntityType::Building, buildings, BuildingSpawnRollAmt);
    return chunkConfig;
}

}  // namespace Orrikel::Vrom
