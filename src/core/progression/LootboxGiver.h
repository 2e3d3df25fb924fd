#pragma once

#include <deque>

#include "core/progression/Lootbox.h"

namespace Orrikel::Vrom {

/// Opened boxes, in the order that they are to be shown.
using LootboxQueue = std::deque<LootboxRewards>;

/// Opens boxes, and keeps the cooldowns of the airdrop and of the enemy that carries one.
class LootboxGiver {
public:
    LootboxGiver(Lootbox& lootbox, LootboxGiverState& state);

    /// Starts the long cooldown, saved and told, and then rolls the boxes.
    LootboxQueue OpenAirdrop(bool isWithAds);
    /// Starts the short one in the same way, and then gives the tutorial's rewards.
    LootboxQueue OpenTutorialAirdrop();
    LootboxQueue OpenLootbox(int amount);
    Observable<>& OnAirdropOpen() { return airdropOpened; }

    bool IsAirdropReady() const;
    bool isUseTutorialAirdropTime() const { return state.useTutorialAirdropTime; }
    /// A date ahead of the clock, as a clock put right leaves it, becomes now and is saved so: from there its cooldown
    /// runs again, and no wait is ever longer than its cooldown. Until then such a date counts as now. Done at start
    /// and by those who ask for the times below.
    void CountDatesAheadAsNow();
    /// Of the long and of the short cooldown, whichever applies; negative once passed.
    Ticks AirdropTimeLeft() const;
    Ticks TutorialAirdropTimeLeft() const;

    /// Needs a rewarded video too, since the box is given for one.
    bool IsLootboxCarrierReady() const;
    void MarkLootboxCarrierCaught() { SetLastLootboxCarrierCatchTime(Date::UtcNow()); }

    Ticks lastAirdropOpenTime() const { return Ticks(state.lastAirdropOpenTime.Value()); }
    void SetLastAirdropOpenTime(Ticks date) { state.lastAirdropOpenTime.Set(date.count()); }
    Ticks lastLootboxCarrierCatchTime() const { return Ticks(state.lastLootboxCarrierCatchTime.Value()); }
    void SetLastLootboxCarrierCatchTime(Ticks date) { state.lastLootboxCarrierCatchTime.Set(date.count()); }

private:
    void StartCooldown(bool isTutorial);

    Lootbox& lootbox;
    LootboxGiverState& state;
    Subject<> airdropOpened;
    Bag subscriptions;
};

}  // namespace Orrikel::Vrom
