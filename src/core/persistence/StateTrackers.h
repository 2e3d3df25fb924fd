// The components that save a record whenever it changes. One that watches a property also saves when it starts.
#pragma once

#include "core/persistence/Records.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

class StateTracker : public Component {
protected:
    /// Saves `record`, which must outlive this tracker, whenever one of the properties or signals fires.
    template <class Record, class... Sources>
    void SaveOn(Record& record, Sources&... sources) {
        ((whileAlive += sources.Subscribe([&record](const auto&...) { record.Save(); })), ...);
    }
};

class InventoryStateTracker : public StateTracker {
public:
    void Initialize(InventoryState& state);
};

class UnderpantsCollectionStateTracker : public StateTracker {
public:
    /// The records are those of the Blackboard's collection.
    void Initialize();
};

class LootboxStateTracker : public StateTracker {
public:
    void Initialize(LootboxState& state);
};

class LootboxGiverStateTracker : public StateTracker {
public:
    void Initialize(LootboxGiverState& state);
};

class SettingsStateTracker : public StateTracker {
public:
    void Initialize(SettingsState& state);
};

class PlayerProgressStateTracker : public StateTracker {
public:
    void Initialize(GameplayProgressState& gameplayProgress, GameUnlockablesState& unlockables,
                    TutorialProgressState& tutorial, PlayerProgressState& player);
};

}  // namespace Orrikel::Vrom
