// What a lootbox can hold.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/base/Fields.h"

namespace Orrikel::Vrom {

/// Also the index of the booster's saved count.
NAMED_ENUM(BoosterType, ExtraJump, Revive, PerfectLaunch)
inline constexpr int BoosterTypeCount = 3;

NAMED_ENUM(LootboxRewardType, None, Coins, Booster)

struct LootboxReward {
    std::string ID;  ///< Its row's, which also names its card picture.
    LootboxRewardType rewardType = LootboxRewardType::None;
    int amount = 0;  ///< Coins, or the BoosterType of the one booster it gives.

    /// False for a booster of no known type.
    bool IsValid() const;
    std::string ToString() const;
    bool operator==(const LootboxReward&) const = default;

    /// The saved members; see core/persistence/RecordJson.h.
    void Members(auto& visit) { visit(NAMED(ID, rewardType, amount)); }
};

struct LootboxRollItemConfig {
    std::string G2U_ID;
    float weight = 0;  ///< Copies in a fresh bag, rounded up.
    LootboxRewardType rewardType = LootboxRewardType::None;
    int amount = 0;

    const std::string& ID() const { return G2U_ID; }
    float Weight() const { return weight; }
    LootboxReward Reward() const { return {G2U_ID, rewardType, amount}; }
    void Describe(Fields& fields) { fields.Add(NAMED(G2U_ID, weight, rewardType, amount)); }
};

struct LootboxConfig {
    std::vector<LootboxRollItemConfig> items;  ///< In table order.
};

}  // namespace Orrikel::Vrom
