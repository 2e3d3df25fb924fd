#include "core/progression/GameUnlockablesTracker.h"

#include "core/app/AppEvents.h"
#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"

namespace Orrikel::Vrom {
namespace {

using Trigger = GameUnlockableTriggerType;

/// With an `id`, only the rows that wait for that tutorial or castle.
void Fire(Trigger trigger, const std::optional<std::string>& id = {}) {
    auto rows = Blackboard::Unlockables().ActiveItems(trigger);
    if (id) std::erase_if(rows, [&](const auto* row) { return row->trigger.id != *id; });
    if (!rows.empty()) Blackboard::Unlockables().Unlock(rows);
}

}  // namespace

REGISTER_COMPONENT(GameUnlockablesTracker);

void GameUnlockablesTracker::Initialize() {
    whileEnabled += AppEvents::onStartGameE.Subscribe([] { Fire(Trigger::OnStart); });
    whileEnabled += AppEvents::onTitleLoadingCompleteE.Subscribe([] { Fire(Trigger::CompleteTitleLoading); });
    whileEnabled += AppEvents::onTutorialCompletedE.Subscribe([](auto id) { Fire(Trigger::CompleteTutorial, id); });
    whileEnabled += GameEvents::onResultE.Subscribe([] { Fire(Trigger::GameplayResultScreen); });
    whileEnabled += GameEvents::onPlayerEnterWallE.Subscribe([](bool) { Fire(Trigger::GameplayHitWall); });
    whileEnabled += GameEvents::onDefeatBossE.Subscribe([](auto castleID) { Fire(Trigger::OnDefeatBoss, castleID); });

    // A completion and its unlocks are two saves, and the game may have been killed between them.
    for (const auto& id : Blackboard::Tutorial().CompletedTutorials()) Fire(Trigger::CompleteTutorial, id);
}

}  // namespace Orrikel::Vrom
