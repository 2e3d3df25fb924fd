// The rows that describe the underpants and their upgrades.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/base/Fields.h"

namespace Orrikel::Vrom {

/// Also the index of the attribute's modifier, and of its saved level.
NAMED_ENUM(UnderpantsAttribute, throwPwr, maxSpd, slowResist, wallRes)

/// One item before any upgrade.
struct UnderpantsAttributeConfig {
    std::string G2U_ID;
    float price = 0;
    float throwPwr = 0;
    float maxSpd = 0;
    float jumpPwr = 0;
    int jumpChrg = 0;
    float jumpChrgPts = 0;    ///< Points that make one charge.
    float jumpChrgRegen = 0;  ///< Points a second.
    float coinMul = 0;
    float slowRes = 0;
    float wallRes = 0;
    std::string skeletonSkin;

    const std::string& ID() const { return G2U_ID; }
    void Describe(Fields& fields) {
        fields.Add(NAMED(G2U_ID, price, throwPwr, maxSpd, jumpPwr, jumpChrg, jumpChrgPts, jumpChrgRegen, coinMul));
        fields.Add(NAMED(slowRes, wallRes, skeletonSkin));
    }
};

/// The levels of something that can be upgraded.
struct ModifierConfig {
    std::string G2U_ID;
    std::vector<float> values;  ///< The bonus at levels 1, 2, ...
    std::vector<float> prices;  ///< Of the step up from levels 0, 1, ...

    const std::string& ID() const { return G2U_ID; }
};

/// The upgrades of one attribute of one item.
struct UnderpantsModifierConfig : ModifierConfig {
    std::string underpantsID;
    UnderpantsAttribute underpantsAttr = UnderpantsAttribute::throwPwr;

    void Describe(Fields& fields) { fields.Add(NAMED(G2U_ID, underpantsID, underpantsAttr, values, prices)); }
};

/// An item with its four modifiers, in attribute order.
struct UnderpantsConfig {
    UnderpantsAttributeConfig attribute;
    std::vector<UnderpantsModifierConfig> modifiers;

    const std::string& ID() const { return attribute.G2U_ID; }
    float Price() const { return attribute.price; }
};

}  // namespace Orrikel::Vrom
