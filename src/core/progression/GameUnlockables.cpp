/*
 * Splits the unlock table into rows that wait and rows that were applied, and keeps the lists of
 * what is open. Applying a row takes it out of activeItems, opens its feature and records its id,
 * and the record is saved once at the end. At construction the saved ids are replayed through the
 * overload for a single row, which neither records nor saves.
 */
#include "core/progression/GameUnlockables.h"

#include "core/config/Configurations.h"
#include "core/framework/CollectionsUtility.h"

namespace Orrikel::Vrom {

using CollectionsUtility::Contains;

GameUnlockables::GameUnlockables(GameUnlockablesState& state)
    : state(state), allUnlocks(Configurations::Get<GameUnlockableConfig>()) {
    for (const auto& row : allUnlocks.rows) {
        if (!Contains(state.unlockedItems, row.ID())) activeItems[row.trigger.type].push_back(&row);
    }
    for (const char* enemyID : GlobalConstants::Gameplay::DefaultUnlockedEnemies) UnlockEnemy(enemyID);
    for (const auto& id : state.unlockedItems) {
        // An id that the table no longer has opens nothing, but it stays in the save.
        if (const auto* row = GetConfig(id)) Unlock(*row);
    }
}

bool GameUnlockables::HasFeature(GameFeature feature) const {
    return Contains(unlockedFeatures, feature);
}

bool GameUnlockables::HasEnemy(const std::string& enemyID) const {
    return Contains(unlockedEnemies, enemyID);
}

bool GameUnlockables::HasTutorial(const std::string& tutorialID) const {
    return Contains(unlockedTutorials, tutorialID);
}

bool GameUnlockables::IsActive(const GameUnlockableConfig& row) const {
    const auto waiting = activeItems.find(row.trigger.type);
    // Uses find, because operator[] would add an empty entry for the trigger.
    return waiting != activeItems.end() && Contains(waiting->second, &row);
}

void GameUnlockables::RemoveFromActiveItems(const GameUnlockableConfig& row) {
    if (IsActive(row)) std::erase(activeItems[row.trigger.type], &row);
}

const GameUnlockableConfig* GameUnlockables::GetConfig(const std::string& id) const {
    return allUnlocks.Find(id);
}

// Takes its own copy of the rows, since the loop erases from activeItems and would otherwise upset
// a list passed from there.
void GameUnlockables::Unlock(Rows rows) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // Skips rows already applied and duplicates in the list, so an id is recorded once.
        if (!IsActive(**row)) continue;
        // Must come before Unlock, which may emit tutorialUnlocked: a listener that calls back in
        // then finds the row no longer waiting.
        RemoveFromActiveItems(**row);
        Unlock(**row);
        state.unlockedItems.push_back((*row)->ID());
    }
    state.StateChanged();
}

void GameUnlockables::Unlock(const GameUnlockableConfig& row) {
    switch (row.feature.type) {
        case GameUnlockableFeatureType::GameFeature:
            return UnlockFeature(row.feature.feature);
        case GameUnlockableFeatureType::Enemy:
            return UnlockEnemy(row.feature.valueString);
        case GameUnlockableFeatureType::Tutorial:
            return UnlockTutorial(row.feature.valueString);
    }
}

void GameUnlockables::UnlockFeature(GameFeature feature) {
    if (!HasFeature(feature)) unlockedFeatures.push_back(feature);
}

void GameUnlockables::UnlockEnemy(const std::string& enemyID) {
    if (!HasEnemy(enemyID)) unlockedEnemies.push_back(enemyID);
}

void GameUnlockables::UnlockTutorial(const std::string& tutorialID) {
    // Returning early keeps the signal to one emission for each tutorial.
    if (HasTutorial(tutorialID)) return;
    unlockedTutorials.push_back(tutorialID);
    tutorialUnlocked.Emit(tutorialID);
}

}  // namespace Orrikel::Vrom
