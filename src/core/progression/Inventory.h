#pragma once

#include "core/persistence/Records.h"

namespace Orrikel::Vrom {

NAMED_ENUM(Currency, Coins, Gems)

/// What the player owns. The properties are the record's own, so every change is saved.
class Inventory {
public:
    /// Saved coins and gems below 0 are logged and mended to 0. Booster counts are kept as saved, below 0 too.
    explicit Inventory(InventoryState& state);

    ReactiveProperty<float>& Get(Currency currency) { return currency == Currency::Gems ? gems : coins; }
    /// The result stays between 0 and the largest float.
    void Add(Currency currency, float amount);
    void Spend(Currency currency, float amount) { Add(currency, -amount); }

    bool HasBooster(BoosterType type) const { return boosters.at(int(type)).Value() > 0; }
    /// Counts are not clamped, but held within the ends of int.
    void AddBooster(BoosterType type, int amount);
    /// Does nothing when there is none.
    void UseBooster(BoosterType type);

    ReactiveProperty<float>& coins;
    ReactiveProperty<float>& gems;
    std::array<ReactiveProperty<int>, BoosterTypeCount>& boosters;  ///< By BoosterType.
};

}  // namespace Orrikel::Vrom
