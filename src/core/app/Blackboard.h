#pragma once

#include "core/framework/ComponentSingleton.h"
#include "core/progression/Inventory.h"
#include "core/progression/LootboxGiver.h"
#include "core/progression/PlayerProgress.h"
#include "core/progression/Settings.h"
#include "core/progression/Underpants.h"

namespace Orrikel::Vrom {

class AppState;

/// Owns the models, and is how everything else reaches them. They are built once and stay where they are for as long
/// as the game runs. Asking for one before Initialize throws.
class Blackboard : public ComponentSingleton<Blackboard> {
public:
    Blackboard();
    ~Blackboard() override;

    void Construct(Ref<AppState> records) { appState = records; }
    /// After the tables and the records have been loaded.
    void Initialize();

    static Vrom::Inventory& Inventory();
    static Settings& settings();
    static PlayerProgress& Player();
    static Vrom::GameplayProgress& GameplayProgress() { return Player().gameplay; }
    static GameUnlockables& Unlockables() { return Player().unlockables; }
    static TutorialProgress& Tutorial() { return Player().tutorial; }
    static Lootbox& lootbox();
    static Vrom::LootboxGiver& LootboxGiver();
    static Vrom::UnderpantsCollection& UnderpantsCollection();
    /// Every item, in table order.
    static std::vector<Underpants>& underpants();
    static Underpants& activeUnderpants() { return underpants().at(UnderpantsCollection().activeIdx.Value()); }

private:
    struct Models;

    static Models& Built();

    Ref<AppState> appState;
    std::unique_ptr<Models> models;
};

}  // namespace Orrikel::Vrom
