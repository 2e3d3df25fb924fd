/*
 * Tests and prints a reward, whose amount stands for a BoosterType when the reward is a booster.
 */
#include "core/config/LootboxConfig.h"

#include <fmt/core.h>

namespace Orrikel::Vrom {

bool LootboxReward::IsValid() const {
    // Boosters pass with 0 to 2, other types with any amount.
    return rewardType != LootboxRewardType::Booster || (amount >= 0 && amount < BoosterTypeCount);
}

std::string LootboxReward::ToString() const {
    if (rewardType == LootboxRewardType::Booster) return fmt::format("{} : {}", ID, NameOf(BoosterType(amount)));
    return fmt::format("{}: {} {}", ID, amount, NameOf(rewardType));
}

}  // namespace Orrikel::Vrom
