/*
 * Turns collisions and the hero's movement into coins, distance and milestones, and stores the
 * outcome at the end. Construct must come before Initialize, which subscribes to the hero's
 * collisions. Distance grows in OnFrame and stands still inside a wall, while milestone is the
 * index of the wall ahead. Finish goes by the boss's health: at 0 or below it moves to the next
 * castle, otherwise it records progress at this one.
 */
#include "gameplay/run/GameplayTracker.h"

#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerCollision.h"
#include "gameplay/world/SpawnController.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(GameplayTracker);

void GameplayTracker::Describe(Fields& fields) {
    fields.Add(NAMED(coins, distance));
}

void GameplayTracker::Construct(Player& hero, SpawnController& generator) {
    player = &hero;
    playerTransform = hero.object;
    spawnController = &generator;
}

void GameplayTracker::Initialize(const Underpants& underpants) {
    // A stored health of -1 is replaced by the castle's full hit points. Other values stay, so
    // damage from an earlier run still counts.
    constexpr float NotYetFought = -1;
    isNewRecord = isInsideWall = false;
    milestone.Set(0);
    beatBestDistance.Set(false);
    if (bossHP() == NotYetFought) SetBossHP(Blackboard::GameplayProgress().ActiveCastle().BossHp());

    auto& collision = *player->collision;
    whileEnabled += collision.OnCollideEnemy().Subscribe(
        [this, reward = underpants.coinMultiplier()](Enemy&) { coins.Set(coins.Value() + reward); });
    whileEnabled += collision.OnEnterWall().Subscribe([this](bool isSuccess) { OnEnterWall(isSuccess); });
    whileEnabled += collision.OnExitWall().Subscribe([this] {
        if (!spawnController->isBeyondTheWall()) isInsideWall = false;
    });
    // Without a stored best, the first step would already beat it.
    if (bestDistance() != 0 && !Blackboard::GameplayProgress().HasStormCastle()) {
        whileEnabled += distance.Subscribe([this](float now) {
            if (now > bestDistance()) beatBestDistance.Set(true);
        });
    }
    GameEvents::OnGameStart();
}

void GameplayTracker::Finish() {
    Blackboard::Inventory().Add(Currency::Coins, coins.Value());
    if (bossHP() <= 0) {
        Blackboard::GameplayProgress().SetToNextCastle();
    } else {
        RecordProgress();
    }
    Blackboard::GameplayProgress().StateChanged();
}

float GameplayTracker::bossHP() {
    return Blackboard::GameplayProgress().bossHealth.Value();
}
void GameplayTracker::SetBossHP(float hitPoints) {
    Blackboard::GameplayProgress().bossHealth.Set(std::max(hitPoints, 0.0f));
}
float GameplayTracker::bestDistance() {
    return Blackboard::GameplayProgress().bestDistance.Value();
}
float GameplayTracker::bestDistancePos() {
    return Blackboard::GameplayProgress().bestDistancePos.Value();
}
int GameplayTracker::highestMilestone() {
    return Blackboard::GameplayProgress().milestoneIdx.Value();
}

void GameplayTracker::OnEnable() {
    auto& playCount = Blackboard::Player().playCount;
    playCount.Set(playCount.Value() + 1);
    whileEnabled += GameEvents::onHitLootboxE.Subscribe([this] { isLootboxCarrierCaught = true; });
}

void GameplayTracker::OnFrame() {
    const float x = playerTransform->WorldPosition().x;
    // lastPlayerPos moves on even inside a wall. If the hero enters at x 100 and is out at 108,
    // those 8 are dropped, not added in one go afterwards.
    const float travelled = x - std::exchange(lastPlayerPos, x);
    if (!isInsideWall) distance.Set(std::min(distance.Value() + travelled, WallAhead()));
}

void GameplayTracker::OnEnterWall(bool isSuccess) {
    isInsideWall = true;
    // Must come before the milestone moves on. With walls at 100 and 250, entering the first sets
    // 100; after the increment it would set 250.
    distance.Set(WallAhead());
    if (isSuccess && !spawnController->isBeyondTheWall()) milestone.Set(milestone.Value() + 1);
}

float GameplayTracker::WallAhead() const {
    return spawnController->groundLengthData.wallPositions.at(milestone.Value());
}

void GameplayTracker::RecordProgress() {
    auto& progress = Blackboard::GameplayProgress();
    // With a best of 120 and a course of 500, a run of 90 keeps 120 and a run of 140 is a record.
    // The comparison must come before the Set, which overwrites the old best.
    const float best = Clamp(distance.Value(), bestDistance(), spawnController->groundLengthData.totalLength);
    isNewRecord = best > bestDistance();
    progress.bestDistance.Set(best);
    progress.milestoneIdx.Set(std::max(milestone.Value(), highestMilestone()));
    // The world x, which unlike the distance includes the walls' length.
    if (isNewRecord) progress.bestDistancePos.Set(playerTransform->WorldPosition().x);
}

}  // namespace Orrikel::Vrom
