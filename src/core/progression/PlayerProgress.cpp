/*
 * Ties the player's counters, dates and id lists to their saved record, checking the counters and
 * dates as it is built. The methods below change the record first and call StateChanged
 * afterwards, so that the save includes the change.
 */
#include "core/progression/PlayerProgress.h"

#include "core/persistence/Mend.h"

namespace Orrikel::Vrom {

// Members are built in the order the class declares them, so unlockables must stay declared before
// tutorial, which keeps a reference to it.
PlayerProgress::PlayerProgress(GameplayProgressState& gameplayState, GameUnlockablesState& unlockablesState,
                               TutorialProgressState& tutorialState, PlayerProgressState& state)
    : gameplay(gameplayState),
      unlockables(unlockablesState),
      tutorial(unlockables, tutorialState),
      playCount(state.playCount),
      sessionCount(state.sessionCount),
      haveDisplayOpeningSequence(state.haveDisplayOpeningSequence),
      state(state) {
    constexpr int LargestCount = 1'000'000'000;  // Leaves room to count on.
    Mend("play count", playCount, 0, LargestCount);
    Mend("session count", sessionCount, 0, LargestCount);
    Mend("first login date", state.firstTimeLoginDate, 0);
    Mend("last login date", state.lastLoginDate, 0);
}

void PlayerProgress::AddWallsBroken(const std::string& id) {
    state.wallsBroken.push_back(id);
    StateChanged();
}

void PlayerProgress::AddBossDefeated(const std::string& id) {
    state.bossDefeated.push_back(id);
    StateChanged();
}

void PlayerProgress::UpdateLastLogin() {
    SetLastLoginDate(Date::UtcNow());
    StateChanged();
}

}  // namespace Orrikel::Vrom
