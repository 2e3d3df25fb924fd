#pragma once

#include "core/framework/ComponentSingleton.h"
#include "core/persistence/Records.h"

namespace Orrikel::Vrom {

/// Owns the loaded records, but for those of the underpants items, which the collection owns.
class AppState : public ComponentSingleton<AppState> {
public:
    /// Loads the records. A save whose version does not contain the running one is wiped first.
    void Initialize();

    std::unique_ptr<InventoryState> inventory;
    std::unique_ptr<UnderpantsCollectionState> underpantsCollection;
    std::unique_ptr<LootboxState> lootbox;
    std::unique_ptr<LootboxGiverState> airdrop;
    std::unique_ptr<SettingsState> settings;
    std::unique_ptr<GameplayProgressState> gameplayProgress;
    std::unique_ptr<GameUnlockablesState> unlockables;
    std::unique_ptr<TutorialProgressState> tutorial;
    std::unique_ptr<PlayerProgressState> player;
};

}  // namespace Orrikel::Vrom
