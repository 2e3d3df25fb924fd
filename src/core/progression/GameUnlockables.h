#pragma once

#include "core/config/GameUnlockableConfig.h"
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
    /// In the order unlocked.
    const std::vector<std::string>& UnlockedTutorials() const { return unlockedTutorials; }
    const std::vector<std::string>& UnlockedItems() const { return state.unlockedItems; }
    Observable<std::string>& OnTutorialUnlocked() { return tutorialUnlocked; }

    /// The rows that wait for that trigger, in table order.
    Rows ActiveItems(GameUnlockableTriggerType trigger) const;
    bool IsActive(const GameUnlockableConfig& row) const;
    /// The row with that unlock id, or null.
    const GameUnlockableConfig* GetConfig(const std::string& id) const;

    /// Applies those of the rows that still wait, last first, and saves.
    void Unlock(const Rows& rows);

    // These open something until the game ends, and save nothing.
    void Unlock(const GameUnlockableConfig& row);
    void UnlockFeature(GameFeature feature);
    void UnlockEnemy(const std::string& enemyID);
    void UnlockTutorial(const std::string& tutorialID);

private:
    GameUnlockablesState& state;
    std::vector<GameFeature> unlockedFeatures;
    std::vector<std::string> unlockedEnemies;
    std::vector<std::string> unlockedTutorials;
    Subject<std::string> tutorialUnlocked;
};

}  // namespace Orrikel::Vrom
