/*
 * Decides which piece the course gets next and leaves the building to Spawner. Initialize picks
 * the run's lootbox milestone, builds the opening pieces and only then subscribes Stream to the
 * physics steps. Placing a wall moves milestoneIdx on, while the hero's own passage is learned
 * from the wall events of its collision.
 */
#include "gameplay/world/SpawnController.h"

#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerCollision.h"
#include "gameplay/run/Background.h"
#include "gameplay/run/GameplayTracker.h"
#include "gameplay/world/Spawner.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(SpawnController);

void SpawnController::Describe(Fields& fields) {
    fields.Add(NAMED(initialTerrainAmt, maxTerrains, groundsTrackerIndexFromLast, spawner));
}

void SpawnController::Construct(Player& hero, GameplayTracker& tracker) {
    player = &hero;
    gameplayTracker = &tracker;
}

void SpawnController::Initialize() {
    auto& progress = Blackboard::GameplayProgress();
    castle = &progress.ActiveCastle();
    groundLengthData = GroundLengthData(castle->milestones);

    const int highestMilestone = progress.milestoneIdx.Value();
    // A negative index leaves terrainLength at 0.
    if (highestMilestone >= 0) terrainLength = groundLengthData.wallPositions.at(highestMilestone);
    auto& giver = Blackboard::LootboxGiver();
    giver.CountDatesAheadAsNow();
    isLootboxReady = giver.IsLootboxCarrierReady();
    // The upper bound is exclusive: with highestMilestone 2 the carrier falls in milestone 0, 1 or
    // 2.
    if (isLootboxReady) lootboxMilestone = Random::Integer(0, highestMilestone + 1);

    // Comes first because PieceX needs the pieces, and the board needs the tracker that
    // Spawner::Initialize stores.
    SetMilestone(0);
    trackerPos = spawner->PieceX(groundsTrackerIndexFromLast);
    PlaceBestDistanceBoard();

    whileEnabled += EveryPhysicsStep().Subscribe([this] { Stream(); });
    whileEnabled += player->collision->OnExitWall().Subscribe([this] { OnExitWall(); });
    whileEnabled += player->collision->OnEnterWall().Subscribe([this](bool isBreaking) { OnEnterWall(isBreaking); });
}

void SpawnController::SetMilestone(int index) {
    milestoneIdx = index;
    // Past the last wall there is no row to read, and Spawner keeps the last milestone.
    if (isBeyondTheWall()) return;
    const bool hasCarrier = isLootboxReady && index == lootboxMilestone;
    spawner->Initialize(initialTerrainAmt, castle->milestones[index], hasCarrier, *gameplayTracker);
    // The plain pieces count towards terrainLength: with 3 of them and a length of 10, 7 chunks
    // follow before the wall.
    groundsCount = initialTerrainAmt;
}

void SpawnController::Stream() {
    if (player->object->WorldPosition().x < trackerPos) return;
    // Recycling comes before placing, so maxTerrains + 1 pieces can stand afterwards, and more
    // after a wall, which brings the next milestone's plain pieces with it.
    spawner->RecycleDownTo(maxTerrains);
    PlaceNextPiece();
    trackerPos = spawner->PieceX(groundsTrackerIndexFromLast);
}

void SpawnController::PlaceNextPiece() {
    if (isBeyondTheWall()) {
        if (isThroneSpawned) return;
        // Castle terrain repeats until the hero is past the wall and on the ground; then the boss
        // is placed once and the course stops growing.
        isThroneSpawned = isPlayerBeyondTheWall && player->isGrounded();
        isThroneSpawned ? spawner->SpawnBoss() : spawner->SpawnCastleTerrain();
    } else if (groundsCount < spawner->milestone().terrainLength) {
        spawner->SpawnChunk();
        ++groundsCount;
    } else {
        spawner->SpawnWall();
        SetMilestone(milestoneIdx + 1);
    }
}

void SpawnController::PlaceBestDistanceBoard() {
    auto& progress = Blackboard::GameplayProgress();
    const float x = progress.bestDistancePos.Value();
    if (x != 0 && !progress.HasStormCastle()) spawner->SpawnBestDistanceBoard(x);
}

void SpawnController::OnEnterWall(bool isBreaking) {
    if (isBreaking && isBeyondTheWall()) StartRoutine(ShowCastleBackground());
}

void SpawnController::OnExitWall() {
    if (!isBeyondTheWall()) return;
    isPlayerBeyondTheWall = true;
    GameEvents::OnPlayerBeyondTheWall();
    GameEvents::DisablePause();
}

Routine SpawnController::ShowCastleBackground() {
    co_await Wait(0.1f);
    spawner->background->ChangeToCastleBackground();
}

}  // namespace Orrikel::Vrom
