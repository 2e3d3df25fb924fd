/*
 * Changes the saved currency and booster counts in place: currency is clamped on each addition,
 * and a booster is used up only when one is held.
 */
#include "core/progression/Inventory.h"

#include "core/persistence/Mend.h"

namespace Orrikel::Vrom {

Inventory::Inventory(InventoryState& state) : coins(state.coins), gems(state.gems), boosters(state.boosters) {
    Mend("coins", coins, 0);
    Mend("gems", gems, 0);
}

void Inventory::Add(Currency currency, float amount) {
    auto& held = Get(currency);
    // Spending more than is held leaves 0 and reports nothing: 30 held with -50 added gives 0, not
    // -20.
    held.Set(Clamp(held.Value() + amount, 0, LargestFloat));
}

void Inventory::AddBooster(BoosterType type, int amount) {
    auto& count = boosters.at(int(type));
    // Saturated, since an int that overflows is undefined.
    using Limits = std::numeric_limits<int>;
    count.Set(int(std::clamp<std::int64_t>(std::int64_t(count.Value()) + amount, Limits::min(), Limits::max())));
}

void Inventory::UseBooster(BoosterType type) {
    if (HasBooster(type)) AddBooster(type, -1);
}

}  // namespace Orrikel::Vrom
