// A registry of generic upgrades, priced by a formula. The underpants take their prices from tables instead.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

NAMED_ENUM(UpgradeType, Ball, Critters, Boosters)

/// What the rows of upgrades and of attributes share.
struct ModifierConfigBase {
    std::string G2U_ID;
    int maxLevel = 0;
    float basePrice = 0;
    float baseGrowth = 0;
    float growthDecay = 0;

    const std::string& ID() const { return G2U_ID; }
};

struct UpgradeConfig : ModifierConfigBase {
    UpgradeType type = UpgradeType::Ball;
};

struct UpgradeData {
    const std::string& id() const { return config.ID(); }
    const std::string& upgradeName() const { return config.ID(); }
    UpgradeType type() const { return config.type; }
    int maxLevel() const { return config.maxLevel; }
    bool isMax() const { return level.Value() == maxLevel(); }
    void IncrementLevel() { level.Set(std::max(0, std::min(level.Value() + 1, maxLevel()))); }

    UpgradeConfig config;
    ReactiveProperty<int> level;
};

class Upgrade : public Component {
public:
    static int typesAmt() { return int(EnumMembers<UpgradeType>().size()); }

    /// From the configuration, which has no such table: that is logged, and the registry stays empty.
    void Construct();
    void Construct(const std::vector<UpgradeConfig>& rows);

    /// An unknown id throws.
    UpgradeData& Get(const std::string& id);
    /// In table order.
    std::vector<UpgradeData*> GetUpgrades(UpgradeType type);

private:
    std::vector<UpgradeData> upgrades;
};

namespace Formula {

/// Of the step up from the present level.
float Cost(const UpgradeData& upgrade);
float GetBaseCost(const UpgradeData& upgrade);
/// Keeps the leading digits: 12345 becomes 12300. Halves go to the even neighbour; 0 or less gives 0.
float RoundUpgradeCost(float cost);

}  // namespace Formula
}  // namespace Orrikel::Vrom
