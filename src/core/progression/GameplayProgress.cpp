/*
 * Wraps the saved progress through the castles, first bringing its numbers within what the castle
 * table allows.
 */
#include "core/progression/GameplayProgress.h"

#include "core/config/Configurations.h"
#include "core/persistence/Mend.h"

namespace Orrikel::Vrom {

GameplayProgress::GameplayProgress(GameplayProgressState& state)
    : bestDistance(state.bestDistance),
      bossHealth(state.bossHealth),
      milestoneIdx(state.milestoneIdx),
      bestDistancePos(state.bestDistancePos),
      state(state),
      _castles(Configurations::GetArray<CastleConfig>()) {
    // The castle index must be mended first, as the limits below are read from the active castle.
    Mend("castle index", state.castleIdx, 0, int(_castles.size()) - 1);
    Mend("milestone index", milestoneIdx, 0, int(ActiveCastle().milestones.size()) - 1);
    Mend("boss health", bossHealth, GameplayProgressState::BossNotEngaged, std::max(ActiveCastle().BossHp(), 0.0f));
    Mend("best distance", bestDistance, 0);
}

bool GameplayProgress::HasStormCastle() const {
    // True once the boss has been hurt: with 100 HP, 40 counts, but 100 and the -1 of
    // BossNotEngaged do not.
    return bossHealth.Value() < ActiveCastle().BossHp() && bossHealth.Value() != GameplayProgressState::BossNotEngaged;
}

void GameplayProgress::SetToNextCastle() {
    state.InitializeValues();
    // At the end the index stays, so the same castle starts over.
    if (!hasReachedEnd()) state.castleIdx.Set(castleIdx() + 1);
}

}  // namespace Orrikel::Vrom
