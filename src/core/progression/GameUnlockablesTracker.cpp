#include "core/progression/GameUnlockablesTracker.h"

#include "core/app/AppEvents.h"
#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"

namespace Orrikel::Vrom {
namespace {

using Trigger = GameUnlockableTriggerType;

/// With an `id`, only the rows that wait for that tutorial or castle.
void Fire(Trigger trigger, const std::optional<std::string>& id = {}) {
    auto& unlockables = Blackboard::Unlockables();
    if (!unlockables.activeItems.contains(trigger)) return;
    auto rows = unlockables.activeItems.at(trigger);
    if (id) std::erase_if(rows, [&](const auto* row) { return row->trigger.id != *id; });
    unlockables.Unlock(std::move(rows));
}

/// A row that has been applied proves that the tutorial it waited for was completed. After damage to the tutorial
/// record they would otherwise all run at once, and the wardrobe's would take the player's upgrades away.
void RestoreCompletions() {
    const auto& unlockables = Blackboard::Unlockables();
    for (const auto& id : unlockables.unlockedItems()) {
        const auto* row = unlockables.GetConfig(id);
        if (row && row->trigger.type == Trigger::CompleteTutorial) Blackboard::Tutorial().Complete(row->trigger.id);
    }
}

}  // namespace

REGISTER_COMPONENT(GameUnlockablesTracker);

void GameUnlockablesTracker::Initialize() {
    Subscribe();
    // A completion and its unlocks are two saves, and the game may have been killed between them.
    for (const auto& id : Blackboard::Tutorial().completedTutorials()) OnTutorialCompleted(id);
    for (const auto& id : Blackboard::Player().bossDefeated()) OnBossDefeated(id);
    RestoreCompletions();
}

void GameUnlockablesTracker::Subscribe() {
    subscriptions += AppEvents::onStartGameE.Subscribe(OnStartGame);
    subscriptions += AppEvents::onTitleLoadingCompleteE.Subscribe(OnTitleLoadingComplete);
    subscriptions += AppEvents::onTutorialCompletedE.Subscribe(OnTutorialCompleted);
    subscriptions += GameEvents::onResultE.Subscribe(OnGameResult);
    subscriptions += GameEvents::onPlayerEnterWallE.Subscribe(OnPlayerEnterWall);
    subscriptions += GameEvents::onDefeatBossE.Subscribe(OnBossDefeated);
}

void GameUnlockablesTracker::OnStartGame() {
    Fire(Trigger::OnStart);
}

void GameUnlockablesTracker::OnTitleLoadingComplete() {
    Fire(Trigger::CompleteTitleLoading);
}

void GameUnlockablesTracker::OnTutorialCompleted(const std::string& id) {
    Fire(Trigger::CompleteTutorial, id);
}

void GameUnlockablesTracker::OnGameResult() {
    Fire(Trigger::GameplayResultScreen);
}

void GameUnlockablesTracker::OnPlayerEnterWall(bool) {
    Fire(Trigger::GameplayHitWall);
}

void GameUnlockablesTracker::OnBossDefeated(const std::string& castleID) {
    Fire(Trigger::OnDefeatBoss, castleID);
}

}  // namespace Orrikel::Vrom
