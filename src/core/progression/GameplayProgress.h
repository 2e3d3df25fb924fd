#pragma once

#include "core/config/CastleConfig.h"
#include "core/persistence/Records.h"

namespace Orrikel::Vrom {

/// Where the player stands in the row of castles. Changes are saved by StateChanged, at the end of a run.
class GameplayProgress {
public:
    explicit GameplayProgress(GameplayProgressState& state);

    const CastleConfig& ActiveCastle() const { return _castles.at(castleIdx()); }
    /// Whether the current castle is the last.
    bool hasReachedEnd() const { return castleIdx() + 1 == int(_castles.size()); }
    /// Also true while the boss has not been engaged.
    bool bossDefeated() const { return bossHealth.Value() <= 0; }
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
    int castleIdx() const { return state.castleIdx.Value(); }

    GameplayProgressState& state;
    const std::vector<CastleConfig>& _castles;
};

}  // namespace Orrikel::Vrom
