#pragma once

#include "core/persistence/AppState.h"
#include "core/persistence/StateTrackers.h"

namespace Orrikel::Vrom {

/// Starts the trackers; from then on every change of a record is saved at once.
class AppStateSaver : public ComponentSingleton<AppStateSaver> {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<AppState> records) { appState = records; }
    /// After the Blackboard has built the models.
    void Initialize();

private:
    Ref<AppState> appState;
    Ref<InventoryStateTracker> inventoryStateTracker;
    Ref<UnderpantsCollectionStateTracker> underpantsCollectionStateTracker;
    Ref<LootboxStateTracker> lootboxStateTracker;
    Ref<LootboxGiverStateTracker> lootboxGiverStateTracker;
    Ref<SettingsStateTracker> settingsStateTracker;
    Ref<PlayerProgressStateTracker> playerProgressStateTracker;
};

}  // namespace Orrikel::Vrom
