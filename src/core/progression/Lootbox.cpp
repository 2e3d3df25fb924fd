/*
 * Draws rewards from the front of a saved, shuffled queue, refilling it from the config's weights
 * when it runs dry, and hands each one to the shared inventory. The queue and the inventory change
 * first; the state is broadcast once per box, after its last reward. Tutorial rewards come
 * straight from the config.
 */
#include "core/progression/Lootbox.h"

#include "core/app/Blackboard.h"
#include "core/framework/CollectionsUtility.h"
#include "core/persistence/Mend.h"

namespace Orrikel::Vrom {

constexpr char TutorialCoinsID[] = "Coins_Big";

static void Give(const LootboxReward& reward) {
    auto& inventory = Blackboard::Inventory();
    // For a booster, amount holds the BoosterType and not a count: an amount of 2 adds one booster
    // of type 2.
    if (reward.rewardType == LootboxRewardType::Booster) inventory.AddBooster(BoosterType(reward.amount), 1);
    if (reward.rewardType == LootboxRewardType::Coins) inventory.Add(Currency::Coins, float(reward.amount));
}

Lootbox::Lootbox(LootboxConfig config, LootboxState& state) : config(std::move(config)), state(state) {
    for (auto& reward : state.queue) {
        if (reward.IsValid()) continue;
        reward.amount = Mended("booster of " + reward.ID, reward.amount, 0, BoosterTypeCount - 1);
    }
}

LootboxRewards Lootbox::Roll() {
    LootboxRewards rewards;
    for (int i = 0; i < GlobalConstants::Systems::LootboxItemsPerRoll; ++i) {
        // Checked before each draw, so one box can take the last of the old bag and the first of a
        // new one.
        if (state.queue.empty()) Refill();
        rewards.push_back(state.queue.at(0));
        state.queue.erase(state.queue.begin());
        Give(rewards.back());
    }
    state.BroadcastStateChanged();
    return rewards;
}

LootboxRewards Lootbox::TutorialRewards() {
    LootboxRewards rewards;
    for (const auto& item : config.items) {
        if (item.rewardType != LootboxRewardType::Booster && item.ID() != TutorialCoinsID) continue;
        Give(rewards.emplace_back(item.Reward()));
    }
    state.BroadcastStateChanged();
    return rewards;
}

void Lootbox::Refill() {
    for (const auto& item : config.items) {
        // Fractions round up: a weight of 2.5 puts in 3 copies, since 0, 1 and 2 are below it. A
        // weight of 0 or less puts in none.
        for (int copies = 0; float(copies) < item.weight; ++copies) state.queue.push_back(item.Reward());
    }
    CollectionsUtility::Shuffle(state.queue);
}

}  // namespace Orrikel::Vrom
