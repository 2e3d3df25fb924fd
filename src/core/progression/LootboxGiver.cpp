/*
 * Rolls boxes and measures two kinds of cooldown from saved dates against the UTC clock. Opening
 * an airdrop records the new date and emits its event before a box is rolled, so subscribers are
 * told while the rewards are still to be drawn. Both airdrop cooldowns count from the same date,
 * and a saved flag picks the one that applies. The carrier's date is set when the hit event
 * arrives.
 */
#include "core/progression/LootboxGiver.h"

#include "core/app/GameEvents.h"
#include "core/app/Gates.h"
#include "core/persistence/Mend.h"

namespace Orrikel::Vrom {

using namespace GlobalConstants::Lootbox;

namespace {

/// The time since `date`; none while the date is ahead of the clock.
Ticks Since(const SavedDate& date) {
    const Ticks now = Date::UtcNow();
    // The date is capped at the clock: a date of 130 when now is 100 gives 0, not -30, so the time
    // left can't exceed the cooldown.
    return now - std::min(Ticks(date.Value()), now);
}

void CountAsNowIfAhead(SavedDate& date) {
    const Ticks now = Date::UtcNow();
    if (date.Value() > now.count()) date.Set(now.count());
}

}  // namespace

LootboxGiver::LootboxGiver(Lootbox& lootbox, LootboxGiverState& state) : lootbox(lootbox), state(state) {
    Mend("airdrop time", state.lastAirdropOpenTime, 0, Date::Latest.count());
    Mend("carrier catch time", state.lastLootboxCarrierCatchTime, 0, Date::Latest.count());
    CountDatesAheadAsNow();
    // The handler captures this, so the giver must keep its address while it is subscribed.
    subscriptions += GameEvents::onHitLootboxE.Subscribe([this] { MarkLootboxCarrierCaught(); });
}

void LootboxGiver::CountDatesAheadAsNow() {
    CountAsNowIfAhead(state.lastAirdropOpenTime);
    CountAsNowIfAhead(state.lastLootboxCarrierCatchTime);
}

LootboxQueue LootboxGiver::OpenAirdrop(bool isWithAds) {
    StartCooldown(false);
    return OpenLootbox(isWithAds ? AirdropWithAdsCount : AirdropNormalCount);
}

LootboxQueue LootboxGiver::OpenTutorialAirdrop() {
    StartCooldown(true);
    return {lootbox.TutorialRewards()};
}

LootboxQueue LootboxGiver::OpenLootbox(int amount) {
    LootboxQueue boxes;
    for (int i = 0; i < amount; ++i) boxes.push_back(lootbox.Roll());
    return boxes;
}

bool LootboxGiver::IsAirdropReady() const {
    return (isUseTutorialAirdropTime() ? TutorialAirdropTimeLeft() : AirdropTimeLeft()) <= Ticks::zero();
}

Ticks LootboxGiver::AirdropTimeLeft() const {
    return AirdropCooldown - Since(state.lastAirdropOpenTime);
}

Ticks LootboxGiver::TutorialAirdropTimeLeft() const {
    return TutorialAirdropCooldown - Since(state.lastAirdropOpenTime);
}

bool LootboxGiver::IsLootboxCarrierReady() const {
    // Asked before the cooldown is looked at, so the gate is queried on every call; placed after
    // the && it would be skipped while the cooldown runs.
    const bool hasVideo = IAdsGate::HasVideo();
    return hasVideo && Since(state.lastLootboxCarrierCatchTime) >= LootboxCarrierCooldown;
}

void LootboxGiver::StartCooldown(bool isTutorial) {
    // The flag first: it is saved by the change of the time.
    state.useTutorialAirdropTime = isTutorial;
    SetLastAirdropOpenTime(Date::UtcNow());
    airdropOpened.Emit();
}

}  // namespace Orrikel::Vrom
