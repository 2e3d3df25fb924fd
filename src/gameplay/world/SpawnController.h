// Streams the course: each time the hero passes a tracker point, the next piece is put at the far end and the oldest
// go back to the pool. A milestone is plain pieces, then chunks, then its wall; beyond the last wall lies the castle.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"
#include "gameplay/world/GroundLengthData.h"

namespace Orrikel::Vrom {

class GameplayTracker;
class Player;
class Spawner;
struct CastleConfig;

class SpawnController : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Player& player, GameplayTracker& gameplayTracker);
    void Initialize();

    /// True from the moment the last wall has been placed, well before the hero gets there.
    bool isBeyondTheWall() const { return milestoneIdx >= int(groundLengthData.wallPositions.size()); }

    Ref<Spawner> spawner;
    GroundLengthData groundLengthData;
    float terrainLength = 0;  ///< Up to the wall of the farthest milestone that earlier runs have reached.

private:
    void SetMilestone(int index);
    void Stream();
    void PlaceNextPiece();
    void PlaceBestDistanceBoard();
    void OnEnterWall(bool isBreaking);
    void OnExitWall();
    Routine ShowCastleBackground();

    int initialTerrainAmt = 0;            ///< Plain pieces that open every milestone.
    int maxTerrains = 0;                  ///< Pieces kept before the oldest are recycled.
    int groundsTrackerIndexFromLast = 0;  ///< How many pieces before the last the tracker point sits.

    Ref<Player> player;
    Ref<GameplayTracker> gameplayTracker;
    const CastleConfig* castle = nullptr;
    bool isLootboxReady = false;  ///< Whether the carrier may appear in this run.
    int lootboxMilestone = 0;
    int milestoneIdx = 0;  ///< The one being built, not the one that the hero is in.
    int groundsCount = 0;  ///< Its pieces so far.
    float trackerPos = 0;
    bool isPlayerBeyondTheWall = false;
    bool isThroneSpawned = false;
};

}  // namespace Orrikel::Vrom
