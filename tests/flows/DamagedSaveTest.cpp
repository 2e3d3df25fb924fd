// A damaged record costs what it held and no more: the tutorial record and the record of the unlocks each tell enough
// to do without the other, and what no sound record holds is logged and mended.
#include <sqlite3.h>

#include "core/app/Blackboard.h"
#include "engine/base/Math.h"
#include "engine/storage/KeyValueStore.h"
#include "support/FlowTest.h"

using namespace Orrikel::Vrom;
using Playtest::Veteran;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class DamagedSaveTest : public FlowTest {
protected:
    /// The veteran's save with those texts in place of his records.
    void StartWith(const Veteran& veteran, const std::map<std::string, std::string>& texts) {
        Start([&] {
            // The veteran's own records go in first; in the other order they could overwrite the
            // damaged texts.
            veteran();
            for (const auto& [key, text] : texts) Store().Save(key, text);
        });
    }
    void StartWithout(const std::string& key, const Veteran& veteran) { StartWith(veteran, {{key, ""}}); }

    static Engine::KeyValueStore& Store() { return Engine::Global<Engine::KeyValueStore>(); }
    static bool Wears(const std::string& pair) { return Blackboard::activeUnderpants().ID() == pair; }
};

TEST_F(DamagedSaveTest, LosingTheTutorialRecordCostsNoUpgrades) {
    // The upgrade levels are stored apart from the tutorial record, so level 3 must still be there
    // after its loss.
    StartWithout("TutorialProgressState", {.levels = {3, 3, 3, 3}});
    EnterMainMenu();
    EXPECT_TRUE(CanPress("Play"));
    EXPECT_EQ(Blackboard::underpants().front().modifiers.front().level.Value(), 3);
}

TEST_F(DamagedSaveTest, LosingTheUnlocksLeadsOnToTheSameTutorial) {
    // The unlocks are gone, so the tutorial record alone has to lead to the jump tutorial.
    StartWithout("GameUnlockablesState", {.nextTutorial = "JumpTutorial"});
    Press("TapArea");
    Await("the jump tutorial", [] { return Playtest::See().scene == "JumpTutorial"; });
}

TEST_F(DamagedSaveTest, LosingTheUnlocksKeepsTheEnemiesOfBeatenBosses) {
    StartWithout("GameUnlockablesState", {.castle = 1});
    EnterMainMenu();
    EXPECT_TRUE(Blackboard::Unlockables().HasEnemy("AerialEnemy_Rocket"));
}

// The nesting sits once in a member beside the coins and once inside an element of a list, so both
// places have to respect the limit on depth.
TEST_F(DamagedSaveTest, ARecordOfAnyDepthIsSetAsideAndTheOthersAreKept) {
    const std::string deep = std::string(60'000, '[') + std::string(60'000, ']');
    const std::string cases[] = {
        R"({"dataID":"","deep":)" + deep + R"(,"coins":{"value":5880}})",
        R"({"dataID":"","boosters":[{"value":1,"deep":)" + deep + R"(},{"value":"many"}]})",
    };
    for (const auto& text : cases) {
        // The whole text has over 120,000 characters, so the trace shows only its start.
        SCOPED_TRACE(text.substr(0, 20));
        StartWith({.pair = 1}, {{"InventoryState", text}});
        EnterMainMenu();
        EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("nested more than")));
        // The text is kept unchanged under a second key, so nothing that it held is lost for good.
        EXPECT_EQ(Store().Load("InventoryState.unreadable"), text);
        // The worn pair comes from another record, which must load as usual.
        EXPECT_TRUE(Wears("Hearts"));
    }
}

TEST_F(DamagedSaveTest, ARecordThatIsNoTextIsSetAside) {
    Start(Veteran{.coins = 5880, .pair = 1});
    // The change is handed to Restart, to be made on the save between two runs of the game. It
    // goes through SQLite directly, since the store's Save is given a text and a NULL is needed
    // here.
    game->Restart(0, [&] {
        sqlite3* save = nullptr;
        sqlite3_open((game->Settings().dataFolder / "save.db").c_str(), &save);
        sqlite3_exec(save, "UPDATE records SET value = NULL WHERE key = 'InventoryState'", nullptr, nullptr, nullptr);
        sqlite3_close(save);
    });
    EnterMainMenu();
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("InventoryState.unreadable")));
    // The NULL is set aside as the text null.
    EXPECT_EQ(Store().Load("InventoryState.unreadable"), "null");
    EXPECT_TRUE(Wears("Hearts"));
}

TEST_F(DamagedSaveTest, ValuesThatNoSoundRecordHoldsAreLoggedAndMended) {
    // Type 9 is the strange part of this reward. Four of them fill the queue below, where the
    // doubled braces are fmt's way to write single ones.
    const std::string strangeReward = R"({"ID":"Coins_Big","rewardType":9,"amount":500})";
    const struct {
        const char* key;
        std::string text;
        std::function<bool()> isMended;
    } cases[] = {
        {"SettingsState", R"({"dataID":"","sfx":{"value":true},"bgm":{"value":true},"language":7})",
         [] { return Store().Load("SettingsState").ends_with(R"("language":1})"); }},
        {"LootboxState", fmt::format(R"({{"dataID":"","queue":[{0},{0},{0},{0}]}})", strangeReward),
         [] {
             // Boosters of all kinds are added up, so the check does not depend on which kind a
             // reward turns into. One Roll must add exactly 4, not 500 for each reward.
             const auto boosters = [] {
                 int count = 0;
                 for (const auto& held : Blackboard::Inventory().boosters) count += held.Value();
                 return count;
             };
             const int before = boosters();
             Blackboard::lootbox().Roll();
             return boosters() == before + 4;
         }},
        {"UnderpantsCollectionState", R"({"dataID":"","underpantsIdx":{"value":99}})", [] { return Wears("Polka"); }},
        {"UnderpantsCollectionState", R"({"dataID":"","underpantsIdx":{"value":-1}})", [] { return Wears("Polka"); }},
        {"UnderpantsState/Hearts",
         R"({"dataID":"Hearts","isBought":{"value":true},"modifierLevels":[{"value":-3},)"
         R"({"value":0},{"value":0},{"value":0}]})",
         [this] { return Shows("00/") && CanPress("throwPwr/Upgrade"); }},
    };
    // The pair index is tried beyond both ends, 99 and -1, and both lead to the same pair. The
    // level of -3 has to show as 0 and still be open to an upgrade.
    for (const auto& [key, text, isMended] : cases) {
        SCOPED_TRACE(text);
        // With the largest possible sum of coins, no price can be what keeps the upgrade button
        // from being pressed.
        StartWith({.coins = Engine::LargestFloat, .pair = 1}, {{key, text}});
        EnterMainMenu();
        // At least one error is required, and each has to be about saved data, so an unrelated
        // error fails the case.
        EXPECT_THAT(game->TakeErrors(), AllOf(Not(testing::IsEmpty()), Each(StartsWith("Saved "))));
        EXPECT_TRUE(isMended());
    }
}

constexpr char LevelsBeyondTheTable[] =
    R"({"dataID":"Hearts","isUnlocked":{"value":true},"isBought":{"value":true},"modifierLevels":[)"
    R"({"value":99},{"value":99},{"value":99},{"value":99}]})";

// These values are odd but usable, so they must cause no error and must not be rewritten. A
// booster count below zero is shown as it is, yet does not count as having the booster.
TEST_F(DamagedSaveTest, AWornPairALevelBeyondItsTableOrBoostersBelowZeroAreKeptAsStored) {
    const struct {
        const char* key;
        std::string text;
        std::function<bool()> isAsStored;
    } cases[] = {
        // Worn as stored, though not bought.
        {"UnderpantsCollectionState", R"({"dataID":"","underpantsIdx":{"value":3}})", [] { return Wears("Bolt"); }},
        // A table made shorter: the level stays, the last value counts, and the next costs the largest price.
        {"UnderpantsState/Hearts", LevelsBeyondTheTable,
         [this] { return Shows("99/") && !Shows("MAX") && !CanPress("maxSpd/Upgrade"); }},
        {"InventoryState",
         R"({"dataID":"","coins":{"value":5880},"gems":{"value":0},"boosters":[{"value":-5},)"
         R"({"value":-2147483648},{"value":2}]})",
         [this] { return Shows("-5") && Shows("-2147483648") && !Blackboard::Inventory().HasBooster({}); }},
    };
    for (const auto& [key, text, isAsStored] : cases) {
        SCOPED_TRACE(text);
        // A billion coins is still less than the largest price, so the upgrade has to stay out of
        // reach.
        StartWith({.coins = 1e9f, .pair = 1}, {{key, text}});
        EnterMainMenu();
        EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
        EXPECT_TRUE(isAsStored());
        // The stored text is compared after the game has lost the focus, so a save made on leaving
        // is covered too.
        game->SetFocus(false);
        EXPECT_EQ(Store().Load(key), text);
    }
}

TEST_F(DamagedSaveTest, ALevelBeyondItsTableGoesUpForTheLargestPrice) {
    // The coins equal the largest price exactly, so the purchase leaves 0.
    StartWith({.coins = Engine::LargestFloat, .pair = 1}, {{"UnderpantsState/Hearts", LevelsBeyondTheTable}});
    EnterMainMenu();
    Press("maxSpd/Upgrade");
    EXPECT_TRUE(Shows("100/"));
    EXPECT_EQ(Blackboard::Inventory().coins.Value(), 0);
    // Only the second level, that of maxSpd, goes from 99 to 100; its neighbours stay at 99.
    EXPECT_THAT(Store().Load("UnderpantsState/Hearts"), HasSubstr(R"([{"value":99},{"value":100},{"value":99},)"));
}

}  // namespace
