/*
 * Checks what the core writes to the key-value store and what it makes of the records found there
 * at the next start. A test either changes state through Blackboard and restarts the core, or
 * stores raw JSON before the start, and then compares the state, the store and the reported
 * errors. Each kind of state has a record under its own name, so one can be damaged while the
 * others stay readable.
 */
#include "core/app/AppEvents.h"
#include "core/app/GameEvents.h"
#include "core/config/Configurations.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "support/CoreTest.h"

using namespace Orrikel::Vrom;
using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PersistenceTest : public CoreTest {
protected:
    static KeyValueStore& Store() { return Global<KeyValueStore>(); }
};

TEST_F(PersistenceTest, AFreshSaveHasTheAgreedForm) {
    StartCore();
    // The text is compared whole, so a member that is renamed, moved or added fails here, even if
    // it would still load.
    EXPECT_EQ(Store().Load("SettingsState"), R"({"dataID":"","sfx":{"value":true},"bgm":{"value":true},"language":1})");
    EXPECT_EQ(Store().Load("UnderpantsState/Polka"),
              R"({"dataID":"Polka","isUnlocked":{"value":true},"isBought":{"value":true},)"
              R"("modifierLevels":[{"value":0},{"value":0},{"value":0},{"value":0}]})");
    // The session count is already 1 because starting the core counts a session, while a play is
    // counted only later.
    EXPECT_EQ(
        Store().Load("PlayerProgressState"),
        R"({"dataID":"","version":{"value":")" + Application::Version() +
            R"("},"playCount":{"value":0},"sessionCount":{"value":1},"wallsBroken":[],"bossDefeated":[],)"
            R"("firstTimeLoginDate":{"value":638712864000000001},"lastLoginDate":{"value":638712864000000001},)"
            R"("dataWipeResolved":{"value":""},"haveDisplayOpeningSequence":{"value":false},"isDataWiped":false})");
}

TEST_F(PersistenceTest, EveryKindOfRecordSurvivesAKill) {
    StartCore();
    // The changes below are thus made to records that were loaded, not to ones just created.
    RestartCore();
    Blackboard::LootboxGiver().OpenAirdrop(false);
    // Copied after the airdrop has opened. The lootbox hit below may stamp its time but must leave
    // this queue as it is.
    const auto bag = Blackboard::lootbox().queue();
    // Sets the two stamps a second apart, so that a mix-up of airdrop and carrier times would show
    // after the restart.
    Pass(1s);
    GameEvents::OnHitLootbox();
    // This value and the 0.1f below are later compared exactly, so the stored text needs enough
    // digits to give back the same float.
    Blackboard::Inventory().coins.Set(LargestFloat);
    Blackboard::Inventory().gems.Set(0.1f);
    Blackboard::Inventory().boosters[1].Set(7);
    Blackboard::underpants()[2].isBought.Set(true);
    Blackboard::underpants()[2].modifiers[3].IncrementLevel();
    // Makes the item changed above the active one, so the checks after the restart reach it
    // through the saved index.
    Blackboard::UnderpantsCollection().activeIdx.Set(2);
    Blackboard::settings().ToggleBGM();
    Blackboard::GameplayProgress().SetToNextCastle();
    Blackboard::GameplayProgress().bestDistance.Set(123.5f);
    Blackboard::GameplayProgress().StateChanged();
    // Comes before Complete because a tutorial that is not ready yet cannot be completed.
    AppEvents::BroadcastStartGame();
    Blackboard::Tutorial().Complete("NormalLaunchTutorial");
    Blackboard::Player().AddWallsBroken("A \"quoted\" wall");

    RestartCore();
    EXPECT_EQ(Blackboard::lootbox().queue(), bag);
    EXPECT_FALSE(Blackboard::LootboxGiver().isUseTutorialAirdropTime());
    EXPECT_EQ(Blackboard::LootboxGiver().lastAirdropOpenTime(), Today);
    EXPECT_EQ(Blackboard::LootboxGiver().lastLootboxCarrierCatchTime(), Today + 1s);
    EXPECT_EQ(Blackboard::Inventory().coins.Value(), LargestFloat);
    EXPECT_EQ(Blackboard::Inventory().gems.Value(), 0.1f);
    EXPECT_EQ(Blackboard::Inventory().boosters[1].Value(), 7);
    EXPECT_TRUE(Blackboard::activeUnderpants().isBought.Value());
    EXPECT_EQ(Blackboard::activeUnderpants().modifiers[3].level.Value(), 1);
    EXPECT_FALSE(Blackboard::settings().bgm.Value());
    EXPECT_EQ(Blackboard::GameplayProgress().ActiveCastle().ID(), "Dunes");
    EXPECT_EQ(Blackboard::GameplayProgress().bestDistance.Value(), 123.5f);
    EXPECT_EQ(Blackboard::Tutorial().Status("NormalLaunchTutorial"), TutorialStatus::Completed);
    EXPECT_THAT(Blackboard::Player().wallsBroken(), ElementsAre("A \"quoted\" wall"));
}

TEST_F(PersistenceTest, TheCountersOfAStoredPlayerAreSavedAtOnce) {
    StartCore();
    RestartCore();
    // Reads the store afresh on each call. Each Set must have reached it by then, with no restart
    // or other call in between.
    const auto saved = [] { return Store().Load("PlayerProgressState"); };
    Blackboard::Player().playCount.Set(7);
    EXPECT_THAT(saved(), HasSubstr(R"("playCount":{"value":7})"));
    Blackboard::Player().sessionCount.Set(8);
    EXPECT_THAT(saved(), HasSubstr(R"("sessionCount":{"value":8})"));
    Blackboard::Player().haveDisplayOpeningSequence.Set(true);
    EXPECT_THAT(saved(), HasSubstr(R"("haveDisplayOpeningSequence":{"value":true})"));
}

TEST_F(PersistenceTest, OnlyAnotherVersionWipesTheSave) {
    // A suffix such as -beta does not make another version, and an unknown member does no harm. A
    // different or absent version wipes the save. A record cut off in the middle proves no other
    // version, so it is set aside without a wipe.
    const std::pair<std::string, bool> cases[] = {
        {R"({"version":{"value":")" + Application::Version() + R"(-beta"},"unknown":1})", false},
        {R"({"version":{"value":"0.9.9"}})", true},
        {R"({"playCount":{"value":3}})", true},
        {R"({"version":{"value":)", false},
    };
    for (const auto& [player, isWiped] : cases) {
        SCOPED_TRACE(player);
        Store().Save("PlayerProgressState", player);
        Store().Save("InventoryState", R"({"coins":{"value":50}})");
        RestartCore();
        EXPECT_EQ(Blackboard::Player().isDataWiped(), isWiped);
        // The coins lie in a different record from the version, so they show whether the wipe
        // reached beyond the player's own.
        EXPECT_EQ(Blackboard::Inventory().coins.Value(), isWiped ? 0 : 50);
    }
    // Only the cut-off record is an error; a wipe for another version is not reported as one.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PlayerProgressState.unreadable")));
}

TEST_F(PersistenceTest, AnInvalidRecordIsKeptAsideAndStartsFresh) {
    // The coins are valid but the gems are text. The record is refused whole, so the coins start
    // at 0 and not at 9.
    const std::string invalid = R"({"coins":{"value":9},"gems":{"value":"many"}})";
    Store().Save("InventoryState", invalid);
    // This is valid JSON, but a list where an object is needed, and so it counts as a second
    // invalid record.
    Store().Save("LootboxState", "[]");
    StartCore();
    EXPECT_EQ(TakeErrors().size(), 2);
    EXPECT_EQ(Blackboard::Inventory().coins.Value(), 0);

    Store().Save("InventoryState", "again");
    RestartCore();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Store().Load("InventoryState.unreadable"), invalid);
    // The second bad record gets a numbered name, so the one set aside first is not overwritten.
    EXPECT_EQ(Store().Load("InventoryState.unreadable2"), "again");
}

TEST_F(PersistenceTest, AWideRecordIsReadWhole) {
    // Minutes to read, for a parser that looks through a list at each of its items, or through an object at each of
    // its members for one of the same name.
    constexpr int Width = 200'000;
    std::string queue, members;
    for (int i = 0; i < Width; ++i) {
        queue += R"({"ID":"Coins_Small","rewardType":1,"amount":50},)";
        members += fmt::format(R"("unknown{}":{{"value":{}}},)", i, i);
    }
    // Turns the comma after the last item into the bracket that closes the list.
    queue.back() = ']';
    Store().Save("LootboxState", R"({"queue":[)" + queue + "}");
    // A member named again has the value given last.
    Store().Save("InventoryState", R"({"coins":{"value":1},)" + members + R"("gems":{"value":2},"coins":{"value":3}})");
    StartCore();
    EXPECT_EQ(Blackboard::lootbox().queue().size(), Width);
    EXPECT_EQ(Blackboard::Inventory().coins.Value(), 3);
    EXPECT_EQ(Blackboard::Inventory().gems.Value(), 2);
}

TEST_F(PersistenceTest, ValuesOutOfRangeBecomeTheNearestSoundOnes) {
    // 1e999 is too large for a float and becomes the largest one. NaN is read although JSON has no
    // such number, and gives 0. A count written as 2.0 is taken as 2.
    Store().Save("InventoryState", R"({"coins":{"value":1e999},"gems":{"value":NaN},"boosters":[{"value":2.0}]})");
    Store().Save("UnderpantsCollectionState", R"({"underpantsIdx":{"value":99}})");
    // Five entries for four modifiers, two of them without a value. The level of -1 becomes 0, but
    // 99 is kept.
    Store().Save("UnderpantsState/Polka", R"({"modifierLevels":[{"value":-1},{"value":99},{},{},{"value":1}]})");
    Store().Save("GameplayProgressState", R"({"castleIdx":{"value":-4},"milestoneIdx":{"value":99}})");
    Store().Save("LootboxState", R"({"queue":[{"ID":"Booster_Revive","rewardType":2,"amount":7}]})");
    Store().Save("LootboxGiverState", R"({"lastAirdropOpenTime":{"value":-9223372036854775807}})");
    StartCore();
    EXPECT_EQ(TakeErrors().size(), 10);

    EXPECT_EQ(Blackboard::Inventory().coins.Value(), LargestFloat);
    EXPECT_EQ(Blackboard::Inventory().gems.Value(), 0);
    EXPECT_EQ(Blackboard::Inventory().boosters[0].Value(), 2);
    // An index past the end selects the first item, not the last.
    EXPECT_EQ(&Blackboard::activeUnderpants(), &Blackboard::underpants().front());
    const auto& modifiers = Blackboard::underpants()[0].modifiers;
    EXPECT_EQ(modifiers[0].level.Value(), 0);
    // A level above the end of a table made shorter gives its last value, and can be bought no further.
    EXPECT_EQ(modifiers[1].level.Value(), 99);
    EXPECT_EQ(modifiers[1].Value(), modifiers[1].config.values.back());
    EXPECT_FALSE(modifiers[1].IsMaxed());
    EXPECT_EQ(modifiers[1].UpgradePrice(), LargestFloat);
    EXPECT_THAT(Store().Load("UnderpantsState/Polka"), HasSubstr(R"({"value":99})"));
    const auto& firstCastle = Configurations::GetArray<CastleConfig>()[0];
    // The castle index of -4 becomes 0, and the milestone is then limited by that castle's own
    // list, so its bound depends on the castle chosen.
    EXPECT_EQ(Blackboard::GameplayProgress().milestoneIdx.Value(), firstCastle.milestones.size() - 1);
    EXPECT_EQ(Blackboard::lootbox().Roll()[0].amount, 2);
    // The current time minus a stamp this low does not fit in 64 bits. The airdrop must still
    // count as ready and not appear to lie in the future.
    EXPECT_TRUE(Blackboard::LootboxGiver().IsAirdropReady());
}

TEST_F(PersistenceTest, BoosterCountsBelowZeroAreKeptAndRewardsAddToThem) {
    const std::string stored = R"({"dataID":"","coins":{"value":5880},"gems":{"value":0},"boosters":[)"
                               R"({"value":-5},{"value":-2147483648},{"value":0}]})";
    Store().Save("InventoryState", stored);
    StartCore();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // Unlike a modifier level, a negative booster count is accepted without an error and written
    // back unchanged.
    EXPECT_EQ(Store().Load("InventoryState"), stored);

    auto& inventory = Blackboard::Inventory();
    // Using a booster at -5 changes nothing, so the reward of 1 below gives -4. Revive is already
    // at the smallest int, where taking 1 more leaves it. PerfectLaunch goes from 0 to -3.
    inventory.UseBooster(BoosterType::ExtraJump);
    inventory.AddBooster(BoosterType::Revive, -1);
    inventory.AddBooster(BoosterType::PerfectLaunch, -3);
    EXPECT_FALSE(inventory.HasBooster(BoosterType::PerfectLaunch));
    inventory.AddBooster(BoosterType::ExtraJump, 1);
    EXPECT_THAT(Store().Load("InventoryState"), HasSubstr(R"([{"value":-4},{"value":-2147483648},{"value":-3}])"));
}

TEST_F(PersistenceTest, CountersAtTheLargestNumberDoNotWrapAround) {
    StartCore();
    constexpr int Largest = std::numeric_limits<int>::max();
    Blackboard::Inventory().AddBooster(BoosterType::Revive, Largest);
    // Wrapping around would make the count negative, and HasBooster would then be false.
    Blackboard::Inventory().AddBooster(BoosterType::Revive, 1);
    EXPECT_TRUE(Blackboard::Inventory().HasBooster(BoosterType::Revive));

    Blackboard::Player().playCount.Set(Largest);
    Blackboard::Player().sessionCount.Set(Largest);
    RestartCore();
    // Both counts are reported and end below the largest int, although the restart itself counts a
    // session.
    EXPECT_EQ(TakeErrors().size(), 2);
    EXPECT_LT(Blackboard::Player().playCount.Value(), Largest);
    EXPECT_LT(Blackboard::Player().sessionCount.Value(), Largest);
}

}  // namespace
