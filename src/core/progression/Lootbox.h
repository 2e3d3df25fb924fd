#pragma once

#include "core/persistence/Records.h"

namespace Orrikel::Vrom {

/// The rewards of one box.
using LootboxRewards = std::vector<LootboxReward>;

/// A saved shuffle bag of rewards, so that many boxes follow the table's proportions. A reward reaches the inventory
/// when it is drawn, before any screen shows it.
class Lootbox {
public:
    Lootbox(LootboxConfig config, LootboxState& state);

    /// Draws and gives one box.
    LootboxRewards Roll();
    /// Gives every booster and the big coins, and leaves the bag alone.
    LootboxRewards TutorialRewards();

    /// What is left in the bag, next draw first.
    const LootboxRewards& queue() const { return state.queue; }

private:
    void Refill();

    LootboxConfig config;
    LootboxState& state;
};

}  // namespace Orrikel::Vrom
