// Everything that is saved. The names and the order of the members are the save format; see RecordJson.h.
#pragma once

#include "core/app/GlobalConstants.h"
#include "core/config/LootboxConfig.h"
#include "core/persistence/DataState.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/time/Time.h"

namespace Orrikel::Vrom {

NAMED_ENUM(Language, Debug, English)

/// A date as the count of its Ticks; 0 means never.
using SavedDate = ReactiveProperty<std::int64_t>;

struct InventoryState : DataState<InventoryState> {
    ReactiveProperty<float> coins;
    ReactiveProperty<float> gems;
    std::array<ReactiveProperty<int>, BoosterTypeCount> boosters;

    void Members(auto& visit) { visit(NAMED(dataID, coins, gems, boosters)); }
};

struct UnderpantsCollectionState : DataState<UnderpantsCollectionState> {
    ReactiveProperty<int> underpantsIdx;  ///< The equipped item, in table order.

    void Members(auto& visit) { visit(NAMED(dataID, underpantsIdx)); }
};

/// One for each item, under the item's id.
struct UnderpantsState : DataState<UnderpantsState> {
    ReactiveProperty<bool> isUnlocked{true};
    ReactiveProperty<bool> isBought;
    std::array<ReactiveProperty<int>, GlobalConstants::Systems::UnderpantsModifierNum> modifierLevels;

    void Members(auto& visit) { visit(NAMED(dataID, isUnlocked, isBought, modifierLevels)); }
};

struct LootboxState : DataState<LootboxState> {
    std::vector<LootboxReward> queue;  ///< What is left in the bag, next draw first.

    void BroadcastStateChanged() { StateChanged(); }
    Observable<>& OnChanged() { return OnStateChanged(); }
    void Members(auto& visit) { visit(NAMED(dataID, queue)); }
};

struct LootboxGiverState : DataState<LootboxGiverState> {
    SavedDate lastAirdropOpenTime;
    SavedDate lastLootboxCarrierCatchTime;
    bool useTutorialAirdropTime = true;  ///< The short cooldown applies to the next airdrop.

    void Members(auto& visit) {
        visit(NAMED(dataID, lastAirdropOpenTime, lastLootboxCarrierCatchTime, useTutorialAirdropTime));
    }
};

struct SettingsState : DataState<SettingsState> {
    ReactiveProperty<bool> sfx{true};
    ReactiveProperty<bool> bgm{true};
    Language language = Language::English;

    void Members(auto& visit) { visit(NAMED(dataID, sfx, bgm, language)); }
};

/// All but `castleIdx` are about the current castle.
struct GameplayProgressState : DataState<GameplayProgressState> {
    static constexpr float BossNotEngaged = -1;

    ReactiveProperty<float> bestDistance;
    ReactiveProperty<float> bossHealth{BossNotEngaged};
    ReactiveProperty<int> castleIdx;
    ReactiveProperty<int> milestoneIdx;       ///< The highest reached.
    ReactiveProperty<float> bestDistancePos;  ///< The hero's world x when the best distance was set.

    /// Back to the start of the current castle.
    void InitializeValues();

    void Members(auto& visit) {
        visit(NAMED(dataID, bestDistance, bossHealth, castleIdx, milestoneIdx, bestDistancePos));
    }
};

struct GameUnlockablesState : DataState<GameUnlockablesState> {
    std::vector<std::string> unlockedItems;  ///< Ids of unlock rows, in the order applied.

    void Members(auto& visit) { visit(NAMED(dataID, unlockedItems)); }
};

struct TutorialProgressState : DataState<TutorialProgressState> {
    std::vector<std::string> completedTutorials;

    void BroadcastStateChanged() { StateChanged(); }
    void Members(auto& visit) { visit(NAMED(dataID, completedTutorials)); }
};

struct PlayerProgressState : DataState<PlayerProgressState> {
    ReactiveProperty<std::string> version;  ///< Of the game that last wrote the save.
    ReactiveProperty<int> playCount;
    ReactiveProperty<int> sessionCount{1};
    std::vector<std::string> wallsBroken;   ///< Milestone ids.
    std::vector<std::string> bossDefeated;  ///< Castle ids.
    SavedDate firstTimeLoginDate{Date::UtcNow().count()};
    SavedDate lastLoginDate{firstTimeLoginDate.Value()};  ///< When the game last lost focus.
    ReactiveProperty<std::string> dataWipeResolved;       ///< Part of the format; never set.
    ReactiveProperty<bool> haveDisplayOpeningSequence;    ///< In this session.
    bool isDataWiped = false;                             ///< By a change of version; never cleared.

    /// A fresh record is of the running version.
    void Initialize(const std::string& id);

    void Members(auto& visit) {
        visit(NAMED(dataID, version, playCount, sessionCount, wallsBroken, bossDefeated, firstTimeLoginDate));
        visit(NAMED(lastLoginDate, dataWipeResolved, haveDisplayOpeningSequence, isDataWiped));
    }
};

}  // namespace Orrikel::Vrom
