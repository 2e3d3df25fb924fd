/*
 * Keeps one UpgradeData for each configuration row, finds them by id or type, and prices the next
 * level from the present one. The references and pointers handed out lead into the registry's own
 * vector, so calling Construct again invalidates them.
 */
#include "devaids/legacy/Upgrade.h"

#include "core/config/Configurations.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(Upgrade);

void Upgrade::Construct() {
    Construct(Configurations::GetArray<UpgradeConfig>());
}

void Upgrade::Construct(const std::vector<UpgradeConfig>& rows) {
    upgrades.clear();
    for (const auto& row : rows) upgrades.push_back({row});
}

UpgradeData& Upgrade::Get(const std::string& id) {
    const auto found = std::ranges::find(upgrades, id, &UpgradeData::id);
    if (found == upgrades.end()) throw std::out_of_range("There is no upgrade \"" + id + "\"");
    return *found;
}

std::vector<UpgradeData*> Upgrade::GetUpgrades(UpgradeType type) {
    std::vector<UpgradeData*> found;
    for (auto& upgrade : upgrades) {
        if (upgrade.type() == type) found.push_back(&upgrade);
    }
    return found;
}

float Formula::Cost(const UpgradeData& upgrade) {
    return RoundUpgradeCost(GetBaseCost(upgrade));
}

float Formula::GetBaseCost(const UpgradeData& upgrade) {
    const auto& row = upgrade.config;
    const float level = float(upgrade.level.Value());
    // Each level multiplies the price by a growth that itself shrinks by growthDecay. With base
    // 100, growth 2 and decay 0.9, level 3 costs 100 * 8 * 0.9^3 = 583.2. At levels 0 and 1 the
    // decay has no effect.
    return row.basePrice * std::pow(row.baseGrowth, level) * std::pow(row.growthDecay, (level - 1) * level * 0.5f);
}

float Formula::RoundUpgradeCost(float cost) {
    // Written as a negation so that NaN gives 0 too.
    if (!(cost > 0)) return 0;
    // The logarithm of infinity would not fit the int below.
    if (std::isinf(cost)) return cost;
    const int magnitude = int(std::floor(std::log10(double(cost))));
    // For 1234567 the magnitude is 6 and the step 10^(6 - 2) = 10000, which gives 1230000.
    const double step = std::pow(10.0, 3 * (magnitude / 3) - (magnitude > 5 ? 2 : 1));
    return float(std::nearbyint(cost / step) * step);
}

}  // namespace Orrikel::Vrom
