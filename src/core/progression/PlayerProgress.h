#pragma once

#include "core/progression/GameUnlockables.h"
#include "core/progression/GameplayProgress.h"
#include "core/progression/TutorialProgress.h"

namespace Orrikel::Vrom {

/// The player's counters and flags, and the owner of the castle, unlock and tutorial progress.
class PlayerProgress {
public:
    PlayerProgress(GameplayProgressState& gameplayState, GameUnlockablesState& unlockablesState,
                   TutorialProgressState& tutorialState, PlayerProgressState& state);

    bool IsFirstTimeUser() const { return playCount.Value() == 0; }
    bool isDataWiped() const { return state.isDataWiped; }

    /// Milestone and castle ids. Adding does not look for repeats.
    const std::vector<std::string>& wallsBroken() const { return state.wallsBroken; }
    const std::vector<std::string>& bossDefeated() const { return state.bossDefeated; }
    void AddWallsBroken(const std::string& id);
    void AddBossDefeated(const std::string& id);

    /// A date that is set reaches the file with the next save of the record.
    Ticks firstTimeLoginDate() const { return Ticks(state.firstTimeLoginDate.Value()); }
    void SetFirstTimeLoginDate(Ticks date) { state.firstTimeLoginDate.Set(date.count()); }
    Ticks lastLoginDate() const { return Ticks(state.lastLoginDate.Value()); }
    void SetLastLoginDate(Ticks date) { state.lastLoginDate.Set(date.count()); }
    /// Sets it to now, and saves.
    void UpdateLastLogin();

    void StateChanged() { state.StateChanged(); }

    GameplayProgress gameplay;
    GameUnlockables unlockables;
    TutorialProgress tutorial;

    ReactiveProperty<int>& playCount;
    ReactiveProperty<int>& sessionCount;
    ReactiveProperty<bool>& haveDisplayOpeningSequence;

private:
    PlayerProgressState& state;
};

}  // namespace Orrikel::Vrom
