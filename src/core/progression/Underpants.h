// What the hero wears: the items, their upgrades, and which one is equipped.
#pragma once

#include "core/config/UnderpantsConfig.h"
#include "core/persistence/Records.h"

namespace Orrikel::Vrom {

/// One upgradable attribute of one item. A saved level above the maximum gives the last value; it is not maxed, so it
/// can still be raised, for the largest float.
class UnderpantsModifier {
public:
    UnderpantsModifier(const UnderpantsModifierConfig& config, ReactiveProperty<int>& level)
        : config(config), level(level) {}

    UnderpantsAttribute underpantsAttr() const { return config.underpantsAttr; }
    int MaxLevel() const { return int(config.values.size()); }
    bool IsMaxed() const { return level.Value() == MaxLevel(); }
    /// The bonus at the present level.
    float Value() const;
    /// The largest float when there is no further level.
    float UpgradePrice() const;
    bool IsPurchasable() const;

    /// Unless maxed, and short of the largest int. Spends nothing.
    void IncrementLevel();
    void ResetLevel() { level.Set(0); }

    const UnderpantsModifierConfig& config;
    ReactiveProperty<int>& level;
};

class Underpants {
public:
    Underpants(const UnderpantsConfig& config, UnderpantsState& state);
    /// With ready-made modifiers, in attribute order.
    Underpants(const UnderpantsConfig& config, UnderpantsState& state, std::vector<UnderpantsModifier> modifiers);

    const std::string& ID() const { return config.ID(); }
    const std::string& skeletonSkin() const { return config.attribute.skeletonSkin; }
    float price() const { return config.Price(); }
    bool IsPurchasable() const;

    float GetModifierValue(UnderpantsAttribute attribute) const { return modifiers.at(int(attribute)).Value(); }
    void ResetModifiers();

    // With their upgrades.
    float throwPower() const { return config.attribute.throwPwr + GetModifierValue(UnderpantsAttribute::throwPwr); }
    float maxSpeed() const { return config.attribute.maxSpd + GetModifierValue(UnderpantsAttribute::maxSpd); }
    float slowResistance() const {
        return config.attribute.slowRes + GetModifierValue(UnderpantsAttribute::slowResist);
    }
    float wallResistance() const { return config.attribute.wallRes + GetModifierValue(UnderpantsAttribute::wallRes); }

    float jumpPower() const { return config.attribute.jumpPwr; }
    int jumpCharge() const { return config.attribute.jumpChrg; }
    float jumpChargePoints() const { return config.attribute.jumpChrgPts; }
    float jumpChargeRegen() const { return config.attribute.jumpChrgRegen; }
    float coinMultiplier() const { return config.attribute.coinMul; }

    const UnderpantsConfig& config;
    ReactiveProperty<bool>& isUnlocked;
    ReactiveProperty<bool>& isBought;
    std::vector<UnderpantsModifier> modifiers;  ///< By UnderpantsAttribute.
};

/// Loads and owns the record of every item. The first item is always owned.
class UnderpantsCollection {
public:
    /// A saved level below 0 is logged and becomes 0; one above its maximum is kept. A saved index that names no pair
    /// is logged and equips the first; one that names a pair not owned is kept.
    UnderpantsCollection(const std::vector<UnderpantsConfig>& configs, UnderpantsCollectionState& state);

    UnderpantsCollectionState& state;
    ReactiveProperty<int>& activeIdx;                          ///< Setting it equips that item.
    std::vector<std::unique_ptr<UnderpantsState>> underpants;  ///< In table order.
};

}  // namespace Orrikel::Vrom
