/*
 * Holds the bodies of the DataState templates, which pass each record to Persistence under its id,
 * and the starting values of two records.
 */
#include "core/persistence/Records.h"

#include "core/persistence/Persistence.h"
#include "engine/platform/Device.h"

namespace Orrikel::Vrom {

// Leaves castleIdx alone, so the player stays in the same castle.
void GameplayProgressState::InitializeValues() {
    bestDistance.Set(0);
    bossHealth.Set(BossNotEngaged);
    milestoneIdx.Set(0);
    bestDistancePos.Set(0);
}

void PlayerProgressState::Initialize(const std::string& id) {
    DataState::Initialize(id);
    // Load does not call this for a stored record, which therefore keeps the version that wrote
    // it.
    version.Set(Application::Version());
}

template <class T>
std::unique_ptr<T> DataState<T>::Construct(const std::string& id) {
    return Persistence::Load<T>(id);
}

template <class T>
void DataState<T>::Save() {
    Persistence::Save(static_cast<T&>(*this), dataID);
}

// The bodies above are visible only in this file, so a new record type needs a line here to link.
template class DataState<InventoryState>;
template class DataState<UnderpantsCollectionState>;
template class DataState<UnderpantsState>;
template class DataState<LootboxState>;
template class DataState<LootboxGiverState>;
template class DataState<SettingsState>;
template class DataState<GameplayProgressState>;
template class DataState<GameUnlockablesState>;
template class DataState<TutorialProgressState>;
template class DataState<PlayerProgressState>;

}  // namespace Orrikel::Vrom
