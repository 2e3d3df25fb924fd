/*
 * Works out bonuses and prices from config tables and saved levels, and loads the record of each
 * item in the collection. Checking, paying and raising are separate: IsPurchasable only compares a
 * price with the coins held, and IncrementLevel neither checks nor takes coins, so a caller has to
 * combine them.
 */
#include "core/progression/Underpants.h"

#include "core/app/Blackboard.h"
#include "core/persistence/Mend.h"

namespace Orrikel::Vrom {

static bool CanAfford(float price) {
    return price <= Blackboard::Inventory().coins.Value();
}

float UnderpantsModifier::Value() const {
    const int reached = std::min(level.Value(), MaxLevel());
    // Level n reads entry n - 1, as level 0 has no bonus: with 3 values, level 1 gives values[0],
    // and a saved level of 5 is cut to 3 and gives values[2].
    return reached > 0 ? config.values[reached - 1] : 0;
}

float UnderpantsModifier::UpgradePrice() const {
    // The price of the next level sits at the present one: going from 0 to 1 costs prices[0]. The
    // table needs a price for each value, or at() throws.
    return level.Value() < MaxLevel() ? config.prices.at(level.Value()) : LargestFloat;
}

bool UnderpantsModifier::IsPurchasable() const {
    return CanAfford(UpgradePrice());
}

void UnderpantsModifier::IncrementLevel() {
    if (!IsMaxed() && level.Value() < std::numeric_limits<int>::max()) level.Set(level.Value() + 1);
}

Underpants::Underpants(const UnderpantsConfig& config, UnderpantsState& state) : Underpants(config, state, {}) {
    // The list starts empty, so its size is the index of the row being added: row 0 takes
    // modifierLevels[0]. The modifiers keep references, so config and state must outlive them.
    for (const auto& row : config.modifiers) modifiers.emplace_back(row, state.modifierLevels.at(modifiers.size()));
}

Underpants::Underpants(const UnderpantsConfig& config, UnderpantsState& state,
                       std::vector<UnderpantsModifier> modifiers)
    : config(config), isUnlocked(state.isUnlocked), isBought(state.isBought), modifiers(std::move(modifiers)) {}

bool Underpants::IsPurchasable() const {
    return CanAfford(price());
}

void Underpants::ResetModifiers() {
    for (auto& modifier : modifiers) modifier.ResetLevel();
}

UnderpantsCollection::UnderpantsCollection(const std::vector<UnderpantsConfig>& configs,
                                           UnderpantsCollectionState& state)
    : state(state), activeIdx(state.underpantsIdx) {
    for (const auto& config : configs) {
        const auto& item = underpants.emplace_back(UnderpantsState::Construct(config.ID()));
        // A level below 0 would look before the table. One above its end, left by a shorter table, is kept: it
        // gives the last value, and goes on up for the largest price.
        for (std::size_t k = 0; k < item->modifierLevels.size(); ++k) {
            Mend("upgrade level of " + config.modifiers.at(k).ID(), item->modifierLevels[k], 0);
        }
    }
    underpants.at(0)->isUnlocked.Set(true);
    underpants.at(0)->isBought.Set(true);
    const int equipped = activeIdx.Value();
    if (equipped < 0 || equipped >= int(configs.size())) {
        Log::Error("Saved underpants index {} names no pair; using 0", equipped);
        activeIdx.Set(0);
    }
}

}  // namespace Orrikel::Vrom
