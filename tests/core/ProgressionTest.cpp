/*
 * Plays through the rules of progress: currency, upgrades, castles, unlockables, tutorials and
 * lootboxes. Tests start the core, raise game events or call the Blackboard states directly, and
 * move the clock with Pass where a cooldown matters. Some write their own tables or records first,
 * because StartCore reads them. Restarts in the middle show that progress is taken from the store
 * and not from memory.
 */
#include "core/app/AppEvents.h"
#include "core/app/GameEvents.h"
#include "core/app/Gates.h"
#include "engine/storage/KeyValueStore.h"
#include "support/CoreTest.h"

using namespace Orrikel::Vrom;
using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

// Being a component, it serves as the ads gate once added to an object. ShowVideoAds never calls
// its callback, so a test cannot wait for a reward from it.
struct FakeAds : Component, IAdsGate {
    bool IsVideoAdsAvailable() override { return hasVideo; }
    void ShowVideoAds(std::function<void(bool)>) override {}
    bool hasVideo = true;
};

using ProgressionTest = CoreTest;

TEST_F(ProgressionTest, CoinsAreClampedAndBoostersAreNotUsedBelowZero) {
    StartCore();
    auto& inventory = Blackboard::Inventory();
    inventory.Add(Currency::Coins, 100);
    // Spending 150 of 100 is not refused but leaves 0, not -50.
    inventory.Spend(Currency::Coins, 150);
    EXPECT_EQ(inventory.coins.Value(), 0);
    // The sum of two such values would be infinite as a float, so the total has to stop at the
    // largest finite one.
    for (int i = 0; i < 2; ++i) inventory.Add(Currency::Gems, LargestFloat);
    EXPECT_EQ(inventory.gems.Value(), LargestFloat);

    // With none in stock this must leave the count at 0. Were it to fall to -1, the one added next
    // would give 0 and HasBooster would be false.
    inventory.UseBooster(BoosterType::Revive);
    inventory.AddBooster(BoosterType::Revive, 1);
    EXPECT_TRUE(inventory.HasBooster(BoosterType::Revive));
}

TEST_F(ProgressionTest, AnUpgradeClimbsItsTableAndStopsAtTheTop) {
    StartCore();
    auto& item = Blackboard::activeUnderpants();
    auto& modifier = item.modifiers[int(UnderpantsAttribute::maxSpd)];
    const auto& row = modifier.config;
    Blackboard::Inventory().coins.Set(row.prices[0] - 0.5f);
    EXPECT_FALSE(modifier.IsPurchasable());
    Blackboard::Inventory().coins.Set(row.prices[0]);
    EXPECT_TRUE(modifier.IsPurchasable());

    modifier.IncrementLevel();
    // The first level takes the first value of the row, on top of the item's base speed; level 0
    // adds nothing.
    EXPECT_EQ(item.maxSpeed(), item.config.attribute.maxSpd + row.values[0]);
    EXPECT_EQ(modifier.UpgradePrice(), row.prices[1]);
    // A level past the end of the table does not count as maxed, so the check after these fifty
    // raises shows that they stop exactly at the top.
    for (int i = 0; i < 50; ++i) modifier.IncrementLevel();
    EXPECT_TRUE(modifier.IsMaxed());
    EXPECT_EQ(modifier.UpgradePrice(), LargestFloat);
    item.ResetModifiers();
    EXPECT_EQ(item.maxSpeed(), item.config.attribute.maxSpd);
}

TEST_F(ProgressionTest, TheLastCastleIsPlayedAgainFromItsStart) {
    StartCore();
    auto& progress = Blackboard::GameplayProgress();
    while (!progress.hasReachedEnd()) progress.SetToNextCastle();
    const auto& last = progress.ActiveCastle();
    // A boss at full health makes no storm castle, while one missing point does.
    progress.bossHealth.Set(last.BossHp());
    EXPECT_FALSE(progress.HasStormCastle());
    progress.bossHealth.Set(last.BossHp() - 1);
    EXPECT_TRUE(progress.HasStormCastle());

    // At the end there is no further castle, so the same one starts again and the damage to its
    // boss is forgotten.
    progress.SetToNextCastle();
    EXPECT_EQ(&progress.ActiveCastle(), &last);
    EXPECT_FALSE(progress.HasStormCastle());
}

TEST_F(ProgressionTest, EachTriggerAppliesItsOwnRowsOnceAndLastFirst) {
    // A and B share a trigger to show that the later row is applied first. F waits for a boss that
    // is never defeated here.
    WriteAsset("DataAssets/GameUnlockableConfig/GameUnlockableConfig.json", R"({"items": [
        {"feature": {"type": "Enemy", "valueString": "A"}, "trigger": {"type": "OnStart"}},
        {"feature": {"type": "Enemy", "valueString": "B"}, "trigger": {"type": "OnStart"}},
        {"feature": {"type": "Enemy", "valueString": "C"}, "trigger": {"type": "GameplayHitWall"}},
        {"feature": {"type": "Enemy", "valueString": "D"}, "trigger": {"type": "GameplayResultScreen"}},
        {"feature": {"type": "Enemy", "valueString": "E"}, "trigger": {"type": "CompleteTitleLoading"}},
        {"feature": {"type": "Enemy", "valueString": "F"}, "trigger": {"type": "OnDefeatBoss", "id": "Far"}},
        {"feature": {"feature": "Airdrop"}, "trigger": {"type": "OnDefeatBoss", "id": "Near"}}]})");
    // No row of the table has this item, yet a stored one must survive loading and keep its place
    // at the front.
    Global<KeyValueStore>().Save("GameUnlockablesState", R"({"unlockedItems": ["Retired"]})");
    StartCore();
    // The second round raises the same events again and must add nothing.
    for (int i = 0; i < 2; ++i) {
        GameEvents::OnDefeatBoss("Near");
        AppEvents::BroadcastStartGame();
        GameEvents::OnPlayerEnterWall(false);
        GameEvents::OnResult();
        AppEvents::BroadcastTitleLoadingComplete();
    }
    // No row offers this feature, so the call leaves nothing behind, as the check after the
    // restart shows.
    Blackboard::Unlockables().UnlockFeature(GameFeature::MainMenu);

    RestartCore();
    const auto& unlockables = Blackboard::Unlockables();
    EXPECT_THAT(unlockables.unlockedItems(),
                ElementsAre("Retired", "GameFeature_Airdrop", "Enemy_B", "Enemy_A", "Enemy_C", "Enemy_D", "Enemy_E"));
    EXPECT_TRUE(unlockables.HasFeature(GameFeature::Airdrop));
    // This enemy is available without being in the list of unlocked items.
    EXPECT_TRUE(unlockables.HasEnemy("GroundEnemy_Normal"));
    EXPECT_FALSE(unlockables.HasFeature(GameFeature::MainMenu));
}

TEST_F(ProgressionTest, TheTutorialChainReachesItsEndThoughKilledAfterEveryCompletion) {
    StartCore();
    // Not ready yet, so this is ignored: JumpTutorial still has to come up third in the chain
    // below.
    Blackboard::Tutorial().Complete("JumpTutorial");
    AppEvents::BroadcastStartGame();
    for (const char* id : {"NormalLaunchTutorial", "CriticalLaunchTutorial", "JumpTutorial", "SoldierTutorial",
                           "WardrobeTutorial", "AirdropTutorial", "CastleTutorial", "SpringBootsTutorial"}) {
        // Exactly one tutorial is ready at a time. After each restart the next one must be ready
        // without another start of the game.
        ASSERT_THAT(Blackboard::Tutorial().ReadyTutorials(), ElementsAre(id));
        Blackboard::Tutorial().Complete(id);
        RestartCore();
    }
    EXPECT_TRUE(Blackboard::Unlockables().HasFeature(GameFeature::LootboxOffer));
}

TEST_F(ProgressionTest, BoxesFollowTheTableOverWholeBags) {
    // In a bag the weight of 2.5 comes out as three Coins_Big, 0 as none and 2 as two Again. That
    // makes five rewards, worth 30 coins and two boosters.
    WriteAsset("Configurations/Lootbox/Lootbox.json", R"([
        {"G2U_ID": "Coins_Big", "weight": 2.5, "rewardType": "Coins", "amount": 10},
        {"G2U_ID": "Never", "weight": 0, "rewardType": "Coins", "amount": 1000},
        {"G2U_ID": "Again", "weight": 2, "rewardType": "Booster", "amount": 1}])");
    StartCore();
    auto& giver = Blackboard::LootboxGiver();
    EXPECT_EQ(giver.OpenAirdrop(true).size(), 3);
    const auto tutorial = giver.OpenTutorialAirdrop().at(0);
    ASSERT_EQ(tutorial.size(), 2);
    EXPECT_EQ(tutorial[0].ToString() + ", " + tutorial[1].ToString(), "Coins_Big: 10 Coins, Again : Revive");
    // With the three boxes of the airdrop this makes twenty rewards, which ends exactly at the end
    // of a bag. Totals taken inside a bag would depend on the order of drawing.
    giver.OpenLootbox(2);

    // Five boxes of four are four bags of five, and the tutorial's rewards come on top.
    EXPECT_EQ(Blackboard::Inventory().coins.Value(), 4 * 30 + 10);
    EXPECT_EQ(Blackboard::Inventory().boosters[int(BoosterType::Revive)].Value(), 4 * 2 + 1);
}

TEST_F(ProgressionTest, CooldownsEndOnTheTick) {
    StartCore();
    auto& giver = Blackboard::LootboxGiver();
    // Looks one tick before the end and then exactly at it. It counts from the moment of the call,
    // so it must directly follow the event that starts the cooldown.
    const auto expectAfter = [&](Ticks cooldown, bool (LootboxGiver::*isReady)() const) {
        Pass(cooldown - Ticks(1));
        EXPECT_FALSE((giver.*isReady)());
        Pass(Ticks(1));
        EXPECT_TRUE((giver.*isReady)());
    };
    giver.OpenTutorialAirdrop();
    expectAfter(3min, &LootboxGiver::IsAirdropReady);
    giver.OpenAirdrop(false);
    expectAfter(2h, &LootboxGiver::IsAirdropReady);

    auto& ads = Object::Create("Ads").Add<FakeAds>();
    GameEvents::OnHitLootbox();
    expectAfter(2h, &LootboxGiver::IsLootboxCarrierReady);
    // The cooldown is still over, so only the missing video can make the carrier unready.
    ads.hasVideo = false;
    EXPECT_FALSE(giver.IsLootboxCarrierReady());
}

TEST_F(ProgressionTest, AnAirdropIsStampedSavedAndToldBeforeItsRewardsAreGiven) {
    StartCore();
    auto& giver = Blackboard::LootboxGiver();
    auto& store = Global<KeyValueStore>();
    std::string saved, inventory;
    // The handler copies the store as it is at the moment of the event. The subscription is kept
    // in a variable so that it lasts through both cases.
    const auto told = giver.OnAirdropOpen().Subscribe([&] {
        saved = store.Load("LootboxGiverState");
        inventory = store.Load("InventoryState");
    });
    const struct {
        bool isTutorial;
        std::function<void()> open;
    } cases[] = {{true, [&] { giver.OpenTutorialAirdrop(); }}, {false, [&] { giver.OpenAirdrop(false); }}};
    for (const auto& [isTutorial, open] : cases) {
        SCOPED_TRACE(isTutorial);
        // Longer than either cooldown, and it gives each case a new time, so a stamp left from the
        // case before would not match.
        Pass(3h);
        const auto before = store.Load("InventoryState");
        open();
        EXPECT_THAT(saved, HasSubstr(fmt::format(R"("lastAirdropOpenTime":{{"value":{}}})", Date::UtcNow().count())));
        EXPECT_THAT(saved, EndsWith(fmt::format(R"("useTutorialAirdropTime":{}}})", isTutorial)));
        // At the event the inventory is still the old one. Only after the call returns do the
        // rewards show in the store.
        EXPECT_EQ(inventory, before);
        EXPECT_NE(store.Load("InventoryState"), before);
    }
}

TEST_F(ProgressionTest, ALevelBeyondItsTableGoesOnUpToTheLargestInt) {
    StartCore();
    auto& modifier = Blackboard::activeUnderpants().modifiers[int(UnderpantsAttribute::maxSpd)];
    constexpr int Largest = std::numeric_limits<int>::max();
    // Pairs of a stored level and the level after one raise. At the largest int it stays, since
    // adding 1 would overflow.
    const std::pair<int, int> cases[] = {
        {modifier.MaxLevel() + 1, modifier.MaxLevel() + 2}, {99, 100}, {Largest - 1, Largest}, {Largest, Largest}};
    for (const auto& [stored, raised] : cases) {
        modifier.level.Set(stored);
        EXPECT_FALSE(modifier.IsMaxed());
        modifier.IncrementLevel();
        EXPECT_EQ(modifier.level.Value(), raised) << stored;
    }
}

}  // namespace
