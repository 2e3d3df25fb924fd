/*
 * Builds the game's models from the loaded tables and saved records, and hands out references to
 * them through static accessors. Each accessor goes through Built, which refuses to answer until
 * Initialize has run.
 */
#include "core/app/Blackboard.h"

#include "core/config/Configurations.h"
#include "core/persistence/AppState.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(Blackboard);

struct Blackboard::Models {
    // Members are built in the order of their declaration, not of this list. The lootbox must stay
    // declared above lootboxGiver, which receives it, and underpantsCollection is complete before
    // the body walks it.
    explicit Models(AppState& records)
        : inventory(*records.inventory),
          underpantsCollection(Configurations::GetArray<UnderpantsConfig>(), *records.underpantsCollection),
          lootbox(LootboxConfig{Configurations::GetArray<LootboxRollItemConfig>()}, *records.lootbox),
          lootboxGiver(lootbox, *records.airdrop),
          settings(*records.settings),
          playerProgress(*records.gameplayProgress, *records.unlockables, *records.tutorial, *records.player) {
        // Keeps the order of the collection, because activeUnderpants uses activeIdx as a position
        // in this vector: an index of 2 picks the third item.
        for (const auto& record : underpantsCollection.underpants) {
            underpants.emplace_back(Configurations::Get<UnderpantsConfig>(record->ID()), *record);
        }
    }

    Vrom::Inventory inventory;
    Vrom::UnderpantsCollection underpantsCollection;
    std::vector<Underpants> underpants;
    Lootbox lootbox;
    Vrom::LootboxGiver lootboxGiver;
    Settings settings;
    PlayerProgress playerProgress;
};

// Defined here, as is the destructor, because the unique_ptr needs the full Models type to delete
// it.
Blackboard::Blackboard() = default;
Blackboard::~Blackboard() = default;

void Blackboard::Initialize() {
    // A second call would destroy the old models and leave references already handed out dangling.
    models = std::make_unique<Models>(*appState);
}

Blackboard::Models& Blackboard::Built() {
    // Not Instance: while the game ends, the models are still asked for by what is taken down with them.
    const auto blackboard = Registered();
    if (!blackboard || !blackboard->models) throw std::logic_error("The application object has not started");
    return *blackboard->models;
}

Inventory& Blackboard::Inventory() {
    return Built().inventory;
}

Settings& Blackboard::settings() {
    return Built().settings;
}

PlayerProgress& Blackboard::Player() {
    return Built().playerProgress;
}

Lootbox& Blackboard::lootbox() {
    return Built().lootbox;
}

LootboxGiver& Blackboard::LootboxGiver() {
    return Built().lootboxGiver;
}

UnderpantsCollection& Blackboard::UnderpantsCollection() {
    return Built().underpantsCollection;
}

std::vector<Underpants>& Blackboard::underpants() {
    return Built().underpants;
}

}  // namespace Orrikel::Vrom
