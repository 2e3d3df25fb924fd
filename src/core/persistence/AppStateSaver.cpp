/*
 * Binds the loaded records to the trackers that save them. The trackers keep references into the
 * records, so AppState must have loaded them before Initialize and must not replace them
 * afterwards.
 */
#include "core/persistence/AppStateSaver.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(AppStateSaver);

void AppStateSaver::Describe(Fields& fields) {
    fields.Add(NAMED(inventoryStateTracker, underpantsCollectionStateTracker, lootboxStateTracker));
    fields.Add(NAMED(lootboxGiverStateTracker, settingsStateTracker, playerProgressStateTracker));
}

void AppStateSaver::Initialize() {
    inventoryStateTracker->Initialize(*appState->inventory);
    // Takes no record, because the items' records belong to the collection, which this tracker
    // fetches from the Blackboard.
    underpantsCollectionStateTracker->Initialize();
    lootboxStateTracker->Initialize(*appState->lootbox);
    lootboxGiverStateTracker->Initialize(*appState->airdrop);
    settingsStateTracker->Initialize(*appState->settings);
    playerProgressStateTracker->Initialize(*appState->gameplayProgress, *appState->unlockables, *appState->tutorial,
                                           *appState->player);
}

}  // namespace Orrikel::Vrom
