/*
 * Keeps the standing pieces in a queue, adds each new one at the end of the last and returns the
 * oldest to the pool. Initialize has to come before SpawnChunk; it starts a milestone on the same
 * queue, so the course runs on behind the previous wall. Entities are placed by a routine that
 * outlasts the call that starts it, and enemyStock limits the enemies it may add.
 */
#include "gameplay/world/Spawner.h"

#include "core/app/GlobalConstants.h"
#include "core/config/CastleConfig.h"
#include "engine/scene/Pool.h"
#include "gameplay/run/Background.h"
#include "gameplay/run/BestDistanceBoard.h"
#include "gameplay/run/GameplayTracker.h"
#include "gameplay/world/Enemy.h"
#include "gameplay/world/EntitySpawner.h"

namespace Orrikel::Vrom {

using GlobalConstants::Gameplay::TerrainLength;
using GlobalConstants::Gameplay::WallLength;

REGISTER_COMPONENT(Spawner);

void Spawner::Describe(Fields& fields) {
    fields.Add(NAMED(entitySpawner, background, bestDistanceBoardTemplate, maxEnemies, spawnEntitiesDelay, canSpawn));
}

void Spawner::OnEnable() {
    // The stock follows the enemies' own events. With maxEnemies 5 and two enemies left from the
    // last milestone, Initialize sets it to 5 again, and the clamp keeps it there when those two
    // go.
    whileEnabled += Enemy::onActiveChangedE.Subscribe(
        [this](bool isActive) { enemyStock = std::clamp(enemyStock + (isActive ? -1 : 1), 0, maxEnemies); });
}

void Spawner::Initialize(int basicTerrainAmt, const MilestoneConfig& row, bool mustSpawnLootbox,
                         GameplayTracker& tracker) {
    gameplayTracker = &tracker;
    currentMilestone = &row;
    enemyStock = maxEnemies;
    randomizer.emplace(SpawnTable::Load(row.spawnTable), mustSpawnLootbox);
    // Has to precede the pieces: EntitySpawner::Spawn throws without a milestone.
    entitySpawner->Initialize(row);
    for (int i = 0; i < basicTerrainAmt; ++i) {
        spawnedTerrains.push_back({&entitySpawner->SpawnBasicTerrain(NextPosition()), TerrainLength});
    }
}

const MilestoneConfig& Spawner::milestone() const {
    if (!currentMilestone) throw std::logic_error("The spawner has no milestone yet");
    return *currentMilestone;
}

void Spawner::SpawnChunk() {
    const auto& chunk = randomizer.value().Roll();
    spawnedTerrains.push_back({&entitySpawner->SpawnTerrain(chunk.terrain, NextPosition()), TerrainLength});
    // The routine gets its own copy of the elements, because the next Roll overwrites the chunk.
    if (canSpawn) StartRoutine(SpawnEntities(chunk.elements));
}

void Spawner::SpawnWall() {
    spawnedTerrains.push_back({&entitySpawner->SpawnWall(NextPosition()), WallLength});
}

void Spawner::SpawnCastleTerrain() {
    spawnedTerrains.push_back({&entitySpawner->SpawnCastleTerrain(NextPosition()), TerrainLength});
}

void Spawner::SpawnBoss() {
    spawnedTerrains.push_back({&entitySpawner->SpawnBoss(NextPosition()), TerrainLength});
}

void Spawner::RecycleDownTo(int count) {
    // Only the pieces are returned here; what was spawned onto them hangs under other parents and
    // is left to EntityRecycler.
    for (; std::ssize(spawnedTerrains) > count; spawnedTerrains.pop_front()) {
        entitySpawner->Recycle(*spawnedTerrains.front().piece);
    }
}

float Spawner::PieceX(int indexFromLast) const {
    if (spawnedTerrains.empty()) return 0;
    // Of 6 pieces, indexFromLast 2 picks index 3; of 2 pieces it would give -1, which becomes 0.
    return spawnedTerrains[std::max(0, int(spawnedTerrains.size()) - indexFromLast - 1)].piece->WorldPosition().x;
}

void Spawner::SpawnBestDistanceBoard(float x) {
    auto& spawned = Pool::Spawn(bestDistanceBoardTemplate, {x, bestDistanceBoardTemplate.Position().y});
    board = &spawned.Require<BestDistanceBoard>();
    board->Initialize(*gameplayTracker);
}

BestDistanceBoard& Spawner::bestDistanceBoard() {
    if (!board) {
        board = &Pool::Spawn(bestDistanceBoardTemplate, {0, 0}).Require<BestDistanceBoard>();
    }
    return *board;
}

Vec2 Spawner::NextPosition() const {
    if (spawnedTerrains.empty()) return {0, 0};
    const auto& [piece, length] = spawnedTerrains.back();
    return piece->WorldPosition() + Vec2{length, 0};
}

Routine Spawner::SpawnEntities(std::vector<SpawnElement> elements) {
    for (const auto& element : elements) {
        const bool isEnemy = element.type == EntityType::AerialEnemy || element.type == EntityType::GroundEnemy;
        // An enemy that finds the stock used up is dropped, not kept for later.
        if (element.ID != GlobalConstants::EMPTY_ID && (!isEnemy || enemyStock > 0)) {
            // Always on the newest piece, so that a late entity does not appear in view of a fast hero.
            const auto piece = spawnedTerrains.back().piece->WorldMatrix();
            // So the buildings of two chunks may come to one piece, which has room for only one.
            const bool hasRoom =
                element.type != EntityType::Building || std::exchange(builtOnX, piece.origin.x) != piece.origin.x;
            // For a building, builtOnX already holds this piece's x by now. It starts out empty,
            // which differs from any position, so the first building has room.
            if (hasRoom) entitySpawner->SpawnEntity(element, piece.Apply(element.localPos));
            co_await Wait(spawnEntitiesDelay);
        }
        // Reached for skipped elements as well, whereas the longer delay is not.
        co_await Wait(0.005f);
    }
}

}  // namespace Orrikel::Vrom
