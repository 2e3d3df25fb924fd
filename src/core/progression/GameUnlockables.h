#pragma once

#include "core/config/GameUnlockableConfig.h"
#include "core/config/Table.h"
#include "core/persistence/Records.h"

namespace Orrikel::Vrom {

/// The features, enemies and tutorials that are open, and the rows of the unlock table that still wait. Only the ids
/// of the applied rows are saved; what they open is worked out again at every start.
class GameUnlockables {
public:
    using Rows = std::vector<const GameUnlockableConfig*>;

    explicit GameUnlockables(GameUnlockablesState& state);

    bool HasFeature(GameFeature feature) const;
    bool HasEnemy(const std::string& enemyID) const;
    bool HasTutorial(const std::string& tutorialID) const;
    const std::vector<std::string>& unlockedItems() const { return state.unlockedItems; }
    Observable<std::string>& OnTutorialUnlocked() { return tutorialUnlocked; }

    /// Whether the row still waits.
    bool IsActive(const GameUnlockableConfig& row) const;
    void RemoveFromActiveItems(const GameUnlockableConfig& row);
    /// The row with that unlock id, or null.
    const GameUnlockableConfig* GetConfig(const std::string& id) const;

    /// Applies those of the rows that still wait, last first, and saves.
    void Unlock(Rows rows);

    // These open something until the game ends, and save nothing.
    void Unlock(const GameUnlockableConfig& row);
    void UnlockFeature(GameFeature feature);
    void UnlockEnemy(const std::string& enemyID);
    void UnlockTutorial(const std::string& tutorialID);

    // To be read; the operations above change them.
    std::vector<GameFeature> unlockedFeatures;
    std::vector<std::string> unlockedEnemies;
    std::vector<std::string> unlockedTutorials;  ///< In the order unlocked.
    /// The rows that wait, in table order. A trigger for which none waited at the start has no entry.
    std::map<GameUnlockableTriggerType, Rows> activeItems;

private:
    GameUnlockablesState& state;
    const Table<GameUnlockableConfig>& allUnlocks;
    Subject<std::string> tutorialUnlocked;
};

}  // namespace Orrikel::Vrom
