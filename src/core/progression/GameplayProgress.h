#pragma once

#include "core/config/CastleConfig.h"
#include "core/persistence/Records.h"

namespace Orrikel::Vrom {

/// Where the player stands in the row of castles. Changes are saved by StateChanged, at the end of a run.
class GameplayProgress {
public:
    explicit GameplayProgress(GameplayProgressState& state);

    const CastleConfig& ActiveCastle() const { return castles.at(state.castleIdx.Value()); }
    /// Whether the current castle is the last.
    bool HasReachedEnd() const { return state.castleIdx.Value() + 1 == int(castles.size()); }
    /// Also true while the boss has not been engaged.
    bool BossDefeated() const { return bossHealth.Value() <= 0; }
    /// Whether this castle's boss has been damaged.
    bool HasStormCastle() const;

    /// The last castle is played again from its start.
    void SetToNextCastle();
    void StateChanged() { state.StateChanged(); }

    // At the current castle; see GameplayProgressState.
    ReactiveProperty<float>& bestDistance;
    ReactiveProperty<float>& bossHealth;
    ReactiveProperty<int>& milestoneIdx;
    ReactiveProperty<float>& bestDistancePos;

private:
    GameplayProgressState& state;
    const std::vector<CastleConfig>& castles;
};

}  // namespace Orrikel::Vrom
