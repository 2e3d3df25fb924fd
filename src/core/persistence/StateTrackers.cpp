/*
 * Chooses which changes of each record cause a save. A save writes the whole record, so a member
 * that is not watched is stored along with the next watched change. Plain members and vectors have
 * no signal of their own and depend on this.
 */
#include "core/persistence/StateTrackers.h"

#include "core/app/Blackboard.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(InventoryStateTracker);
REGISTER_COMPONENT(UnderpantsCollectionStateTracker);
REGISTER_COMPONENT(LootboxStateTracker);
REGISTER_COMPONENT(LootboxGiverStateTracker);
REGISTER_COMPONENT(SettingsStateTracker);
REGISTER_COMPONENT(PlayerProgressStateTracker);

void InventoryStateTracker::Initialize(InventoryState& state) {
    SaveOn(state, state.coins, state.gems);
    for (auto& count : state.boosters) SaveOn(state, count);
}

void UnderpantsCollectionStateTracker::Initialize() {
    auto& collection = Blackboard::UnderpantsCollection();
    for (const auto& item : collection.underpants) {
        // Each item is a record of its own, so a new level rewrites that item and not the
        // collection.
        for (auto& level : item->modifierLevels) SaveOn(*item, level);
        SaveOn(*item, item->isBought);
    }
    SaveOn(collection.state, collection.state.underpantsIdx);
}

void LootboxStateTracker::Initialize(LootboxState& state) {
    SaveOn(state, state.OnChanged());
}

void LootboxGiverStateTracker::Initialize(LootboxGiverState& state) {
    // The tutorial flag is a plain bool: set it before one of these dates, whose change then
    // stores both.
    SaveOn(state, state.lastAirdropOpenTime, state.lastLootboxCarrierCatchTime);
}

void SettingsStateTracker::Initialize(SettingsState& state) {
    SaveOn(state, state.bgm, state.sfx);
}

void PlayerProgressStateTracker::Initialize(GameplayProgressState& gameplayProgress, GameUnlockablesState& unlockables,
                                            TutorialProgressState& tutorial, PlayerProgressState& player) {
    // None of its properties is watched, so a new best distance is not saved here until
    // StateChanged is called.
    SaveOn(gameplayProgress, gameplayProgress.OnStateChanged());
    SaveOn(unlockables, unlockables.OnStateChanged());
    SaveOn(tutorial, tutorial.OnStateChanged());
    // The broken walls and defeated bosses are vectors, so whoever adds to them must call
    // StateChanged.
    SaveOn(player, player.OnStateChanged(), player.version, player.playCount, player.sessionCount,
           player.dataWipeResolved, player.haveDisplayOpeningSequence);
}

}  // namespace Orrikel::Vrom
