/*
 * Game events drive one record through each run: Begin starts it afresh and subscribes to what has
 * to be watched as it happens, and End drops those subscriptions, reads the final tallies and
 * files the record. The subscriptions in `whileAlive` last as long as the log, those in
 * `whileRunning` for one run.
 */
#include "playtest/RunLog.h"

#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "gameplay/hero/Movement.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerCollision.h"
#include "gameplay/run/GameplayTracker.h"
#include "gameplay/world/Enemy.h"
#include "ui/hud/GameplayHUDMenu.h"

namespace Playtest {
namespace {

using namespace Orrikel;
using namespace Orrikel::Vrom;

int Purchases() {
    // Two bought pairs with three upgrade levels between them give -1 + 2 + 3 = 4.
    int count = -1;  // The first pair is a gift.
    for (const auto& pair : Blackboard::underpants()) {
        count += pair.isBought.Value();
        for (const auto& modifier : pair.modifiers) count += modifier.level.Value();
    }
    return count;
}

}  // namespace

RunLog::RunLog() {
    whileAlive += GameEvents::onGameStartE.Subscribe([this] { Begin(); });
    whileAlive += GameEvents::onGameOverE.Subscribe([this] { End(); });
    // A bool adds 1 or 0, so a wall that held is not counted.
    whileAlive += GameEvents::onPlayerEnterWallE.Subscribe([this](bool breaks) { run.walls += breaks; });
    whileAlive += GameEvents::onDefeatBossE.Subscribe([this](const std::string&) { run.beatBoss = true; });
}

void RunLog::Begin() {
    auto& progress = Blackboard::GameplayProgress();
    run = {.isTutorial = !Blackboard::Unlockables().HasFeature(GameFeature::Gameplay),
           .castle = progress.ActiveCastle().ID(),
           .pair = Blackboard::activeUnderpants().ID(),
           .purchases = Purchases()};

    const Ref player = World::Find<Player>();
    // Drops what a run that never came to its game over left behind; otherwise its handlers would
    // count into this record as well.
    whileRunning.Clear();
    whileRunning += player->collision->OnCollideEnemy().Subscribe([this](Enemy& hit) { ++run.hits[hit.object->name]; });
    // `before` lives in the handler and follows the health down. A value that is no lower is no
    // hit, and damage stops at zero: from 5 to -3 adds 5, not 8.
    whileRunning += progress.bossHealth.Subscribe([this, before = progress.bossHealth.Value()](float health) mutable {
        if (health >= before) return;
        ++run.bossHits;
        run.bossDamage += before - std::max(health, 0.0f);
        before = health;
    });
    whileRunning += EveryPhysicsStep().Subscribe([this, player] {
        // Steps before the HUD is up, or after the player is gone, count for nothing.
        if (!player || !UI::GameplayHUDMenu::Instance()) return;
        run.seconds += Time::FixedStep;
        run.topSpeed = std::max(run.topSpeed, player->movement->Velocity().x);
        run.topHeight = std::max(run.topHeight, player->object->WorldPosition().y);
    });
}

// Listens before the game does, so the run has not been settled yet.
void RunLog::End() {
    whileRunning.Clear();
    const auto& tracker = *World::Find<GameplayTracker>();
    run.distance = tracker.distance.Value();
    run.coins = tracker.coins.Value();
    // Had the best distance already taken in this run, the two would be equal and no run could be
    // a record.
    run.isRecord = run.distance > GameplayTracker::bestDistance();
    run.caughtCarrier = tracker.isLootboxCarrierCaught;
    runs.push_back(run);
}

}  // namespace Playtest
