// Builds the pieces of the course, one behind the other, and the entities that stand on them.
#pragma once

#include <deque>

#include "gameplay/world/SpawnTableRandomizer.h"

namespace Orrikel::Vrom {

class Background;
class BestDistanceBoard;
class EntitySpawner;
class GameplayTracker;

class Spawner : public Component {
public:
    void Describe(Fields& fields) override;

    /// Begins a milestone with that many plain pieces.
    void Initialize(int basicTerrainAmt, const MilestoneConfig& milestone, bool mustSpawnLootbox,
                    GameplayTracker& gameplayTracker);
    /// The one being built, which may be ahead of the one that the hero is in.
    const MilestoneConfig& milestone() const;

    /// A rolled piece; its entities follow one by one over the next frames.
    void SpawnChunk();
    void SpawnWall();
    void SpawnCastleTerrain();
    void SpawnBoss();
    /// Returns the oldest pieces to the pool until no more than `count` are left.
    void RecycleDownTo(int count);
    /// Where the piece that many before the last begins, or the oldest if there are fewer.
    float PieceX(int indexFromLast) const;

    void SpawnBestDistanceBoard(float x);
    /// If this run has no board yet, one is put at the origin and left uninitialised.
    BestDistanceBoard& bestDistanceBoard();

    Ref<Background> background;
    bool canSpawn = true;  ///< Chunks placed while it is false stay bare.

private:
    struct SpawnedGroundConfig {
        Ref<Object> piece;
        float length;
    };

    void OnEnable() override;

    Vec2 NextPosition() const;
    Routine SpawnEntities(std::vector<SpawnElement> elements);

    Ref<EntitySpawner> entitySpawner;
    Template bestDistanceBoardTemplate;
    int maxEnemies = 0;
    float spawnEntitiesDelay = 0;  ///< Seconds between two entities of a chunk.

    const MilestoneConfig* currentMilestone = nullptr;
    std::optional<SpawnTableRandomizer> randomizer;
    int enemyStock = 0;                               ///< How many more enemies may be spawned.
    std::deque<SpawnedGroundConfig> spawnedTerrains;  ///< Oldest first.
    std::optional<float> builtOnX;                    ///< Of the piece that got the last building.
    Ref<BestDistanceBoard> board;
    Ref<GameplayTracker> gameplayTracker;
};

}  // namespace Orrikel::Vrom
