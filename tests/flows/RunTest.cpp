// Whole runs, played by touch on the real scenes. The tables are the test's own, so tuning the game changes nothing
// here.
#include <fstream>

#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "core/persistence/Persistence.h"
#include "core/persistence/Records.h"
#include "engine/base/Assets.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "gameplay/run/BestDistanceBoard.h"
#include "gameplay/run/GameplayTracker.h"
#include "playtest/Saves.h"
#include "support/FlowTest.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;
using namespace Playtest;
using testing::ElementsAre;

namespace {

// What a test may choose about its tables. Fields left out keep these defaults, so a test names
// only the numbers that its outcome depends on.
struct Course {
    float throwPower = 20;
    float flatSlow = 5;
    int pieces = 100;  ///< Of each of the first castle's two stretches.
    float wallStrength = 2;
    float bossHp = 1000;
    std::string groundEnemy = "Empty";  ///< One on every piece.
    std::vector<BoosterType> boosters;
};

class RunTest : public FlowTest {
protected:
    ~RunTest() override { std::filesystem::remove_all(tables); }

    // Writes the tables before the start, since the game is pointed at them through its options.
    // It may be called several times in one test, but walls keeps its entries and events its
    // subscription from the run before; a test that checks walls then has to clear both first.
    void Begin(const Course& course) {
        WriteTables(course);
        options.assetOverrides = {tables};
        Start([&] {
            Veteran{}();
            // Loads the inventory that Veteran has just saved and changes only the boosters, so
            // its other values stay as they are.
            const auto inventory = Persistence::Load<InventoryState>("");
            for (const auto booster : course.boosters) inventory->boosters[int(booster)].Set(1);
            Persistence::Save(*inventory, "");
        });
        events += GameEvents::onPlayerEnterWallE.Subscribe([this](bool breaks) { walls.push_back(breaks); });
        EnterMainMenu();
        Play();
    }

    void Play() {
        Press("Play");
        AwaitMenu("GameplayHUDMenu");
        // Forgets the sounds of the menu, so that a test which waits for a sound hears only the
        // run.
        game->TakeSounds();
    }

    void TapScreen() { game->Tap({640, 300}); }
    // For use only while a hero is in the scene, because value() throws on an empty optional.
    static HeroView Hero() { return SeeHero().value(); }
    void AwaitVehicle(const std::string& vehicle, double seconds = 30) {
        Await(
            vehicle, [&] { return Hero().vehicle == vehicle; }, seconds);
    }
    void AwaitGround() {
        Await("the ground", [] { return Hero().grounded; });
    }
    // Taps while the indicator is in the given zone, then waits until he has left the launcher for
    // his default vehicle. On return he is in flight.
    void Launch(int zone = 2) {
        Await("the zone", [&] { return Hero().zone == zone; });
        TapScreen();
        AwaitVehicle("DefaultVehicle");
    }
    // Sees the run through to its result and goes home, which leaves the game where Play can begin
    // the next run.
    void Finish() {
        AwaitMenu("ResultMenu", 120);
        Press("Home");
        AwaitMenu("MainMenu");
    }

    // Reads the launcher's authored numbers, so expected speeds follow the template instead of
    // being copied into the tests.
    static Data Launcher() { return Template("Vehicles/Launcher").Authored()["LauncherVehicleControl"]; }
    static int Owned(BoosterType type) { return Blackboard::Inventory().boosters[int(type)].Value(); }

    std::vector<bool> walls;  ///< Whether each wall that he met broke.
    Bag events;

private:
    // Takes the path without its ending and adds .json. The stream is a temporary, so the file is
    // flushed and closed when the statement ends.
    void Write(const std::string& path, const std::string& json) {
        std::filesystem::create_directories((tables / path).parent_path());
        std::ofstream(tables / (path + ".json")) << json;
    }

    void WriteTables(const Course& course) {
        // Doubled braces are literal ones to fmt. Both stretches get the same length, slowdown and
        // wall strength.
        const auto milestone = [&](const char* id) {
            return fmt::format(R"({{"G2U_ID": "{}", "spawnTable": "Test", "terrainLength": {}, "soldierSlow": 4,
                "flatSlow": {}, "wallStrength": {}}})",
                               id, course.pieces, course.flatSlow, course.wallStrength);
        };
        const auto modifier = [](const char* name) {
            return fmt::format(R"({{"G2U_ID": "{0}", "underpantsID": "Polka", "underpantsAttr": "{0}", "values": [1],
                "prices": [1]}})",
                               name);
        };
        Write("Configurations/Milestones/Milestones", fmt::format("[{}, {}]", milestone("A"), milestone("B")));
        // Orchard has two stretches and the boss health of the course. Dunes comes second and
        // last, with one stretch and a boss of 1 health, so that a single strike defeats it.
        Write("Configurations/Castles/Castles",
              fmt::format(R"([{{"G2U_ID": "Orchard", "milestoneIds": ["A", "B"], "bossHp": {0}}},
            {{"G2U_ID": "Dunes", "milestoneIds": ["A"], "bossHp": 1}}])",
                          course.bossHp));
        // Tests count on two of these numbers: jumpChrg gives the 2 charges a run begins with, and
        // coinMul of 7 makes the coins of a run a multiple of 7.
        Write("Configurations/Underpants/Underpants",
              fmt::format(R"([{{"G2U_ID": "Polka", "throwPwr": {}, "maxSpd": 100,
            "jumpPwr": 15, "jumpChrg": 2, "jumpChrgPts": 1000, "jumpChrgRegen": 0, "coinMul": 7, "skeletonSkin": "polka"}}])",
                          course.throwPower));
        Write("Configurations/UnderpantsModifiers/UnderpantsModifiers",
              fmt::format("[{}, {}, {}, {}]", modifier("throwPwr"), modifier("maxSpd"), modifier("slowResist"),
                          modifier("wallRes")));
        // Air and buildings have weights for empty places only. With the default ground enemy the
        // tables therefore place no enemy at all, and the carrier test can take the first one it
        // sees for the carrier.
        Write("DataAssets/SpawnTables/Test", fmt::format(R"({{"terrains": [{{"config": "Terrain/LowSky", "weight": 1}}],
            "groundEnemies": {{"emptyNormalWeight": 1, "specials": [{{"id": "{}", "weight": 1}}]}},
            "aerialEnemies": {{"emptyNormalWeight": 1, "emptySpecialWeight": 1}},
            "buildings": {{"emptyNormalWeight": 1, "emptySpecialWeight": 1}}}})",
                                                         course.groundEnemy));

        // The real wall, but for the speed that it wants to spare.
        Write("templates/Wall/Wall", R"({"extends": "Wall/Real", "Wall": {"minWallStrength": 6}})");
        // The override takes the name Wall/Wall, so the real template is copied to Wall/Real for
        // it to extend. Overwriting is needed because Begin may run more than once on the same
        // folder. The unqualified copy_file is found through its path arguments.
        copy_file(Assets::ShareFolder() / "assets/templates/Wall/Wall.json", tables / "templates/Wall/Real.json",
                  std::filesystem::copy_options::overwrite_existing);
    }

    // Named after the process, so that test processes running side by side do not write into each
    // other's tables.
    const std::filesystem::path tables =
        std::filesystem::temp_directory_path() / fmt::format("flumbrix-tables-{}", getpid());
};

TEST_F(RunTest, TheZoneUnderTheIndicatorDecidesTheLaunchOnEverySweep) {
    Begin({});
    for (int zone = 0; zone < 4; ++zone) {
        // Holds the zones in the order they were entered, starting from zone 0; a zone is added
        // only when it differs from the last one.
        std::vector<int> passed{0};
        Await("two sweeps", [&] {
            if (Hero().zone != passed.back()) passed.push_back(Hero().zone);
            // One sweep from 0 to 3 and back makes 7 entries, and the second adds 6, as it shares
            // the 0 in the middle: 13.
            return passed.size() == 13;
        });
        EXPECT_THAT(passed, ElementsAre(0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0));
        Launch(zone);
        // 20 is the default throwPower of Course, multiplied by the authored factor of the zone
        // that was tapped.
        EXPECT_NEAR(Hero().velocity.x, 20 * Launcher()["config"].Items()[zone]["multiplier"].Float(), 0.01);
        // Pausing and going home gives up this run; the new one starts its sweep from zone 0
        // again, as the list above requires.
        game->Back();
        Press("Home");
        Play();
    }
}

TEST_F(RunTest, APerfectLaunchNeedsNoTimingAndUsesTheBooster) {
    Begin({.boosters = {BoosterType::PerfectLaunch}});
    game->RunFor(1);
    // The tap falls into the first zone, yet the speed has to come from the booster's multiplier
    // and not from that zone's.
    Launch(0);
    EXPECT_NEAR(Hero().velocity.x, 20 * Launcher()["boosterConfig"]["multiplier"].Float(), 0.01);
    EXPECT_EQ(Owned(BoosterType::PerfectLaunch), 0);
}

TEST_F(RunTest, TheSameLaunchGoesEquallyFarAtEveryFrameRate) {
    std::vector<float> distances;
    for (const float fps : {60, 30, 144}) {
        options.fps = fps;
        Begin({.flatSlow = 8});
        Launch();
        Await("the stop", [] { return Hero().velocity.x == 0; });
        distances.push_back(Hero().position.x);
        // The run at 60 frames is the yardstick, and the runs at 30 and 144 have to stop within
        // one per cent of it.
        EXPECT_NEAR(distances.back(), distances.front(), distances.front() / 100);
        EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(RunTest, JumpsSpendChargesUntilTheyAreRefused) {
    Begin({.flatSlow = 1});
    Launch();
    // Two charges to begin with: the first jump leaves 1, the second 0.
    for (const int left : {1, 0}) {
        AwaitGround();
        TapScreen();
        // A jump starts at 15, and gravity has taken a little of that by the time it is read.
        EXPECT_GT(Hero().velocity.y, 14);
        EXPECT_EQ(Hero().charges, left);
        // Lets him leave the ground; otherwise the next AwaitGround could be met before the jump
        // has begun.
        game->RunFor(0.1);
    }
    AwaitGround();
    TapScreen();
    // Without a charge the tap does nothing, so he keeps rolling with no upward speed.
    EXPECT_EQ(Hero().velocity.y, 0);
}

TEST_F(RunTest, AFastFallEndsInAMeteorSlamThatKillsWhatIsNear) {
    Begin({.flatSlow = 1, .groundEnemy = "GroundEnemy_Bomb"});
    Launch();
    // The count from the check before. When the slam is heard its victims are already gone, so
    // only the earlier count can tell that there were any.
    std::size_t near = 0;
    const auto countNear = [] {
        return std::ranges::count_if(
            SeeEnemies(), [](const auto& enemy) { return glm::distance(enemy.position, Hero().position) < 5; });
    };
    Await(
        "a slam among enemies",
        [&] {
            // Taking the sounds also clears them. A slam with nobody near is used up here, and the
            // wait goes on to the next one.
            const bool hasSlammed = std::ranges::count(game->TakeSounds(), "slam_meteor") > 0;
            if (hasSlammed && near > 0) return true;
            near = countNear();
            return false;
        },
        60);
    EXPECT_EQ(countNear(), 0);
}

TEST_F(RunTest, AWallBreaksForAPriceAndTheNextOneHolds) {
    Begin({.throwPower = 40, .flatSlow = 1, .pieces = 12, .wallStrength = 20});
    Launch();
    Await("the wall", [&] { return !walls.empty(); });
    // Read as soon as the wall event arrives, before the wall has taken its price of 20 from the
    // speed.
    const float entrySpeed = Hero().velocity.x;
    Await("the far side", [] { return Hero().position.x > 146; });
    EXPECT_NEAR(Hero().velocity.x, entrySpeed - 20, 0.5);

    AwaitMenu("ResultMenu", 60);
    EXPECT_THAT(walls, ElementsAre(true, false));
    EXPECT_NEAR(Hero().position.x, 265, 1.5);
    // Two stretches of 12 pieces at 10 each make 240. This differs from his position of about 265,
    // so the two must not be compared directly.
    EXPECT_EQ(Blackboard::GameplayProgress().bestDistance.Value(), 240);
    // Counted from zero: the second stretch was reached, but its wall held.
    EXPECT_EQ(Blackboard::GameplayProgress().milestoneIdx.Value(), 1);
}

TEST_F(RunTest, BombsBesideAWallNeverSendHimUpForEver) {
    Begin({.throwPower = 40, .flatSlow = 1, .pieces = 12, .groundEnemy = "GroundEnemy_Bomb"});
    Launch();
    float highest = 0;
    Await(
        "the result",
        [&] {
            // Sampled at each check of the wait, so the limit covers the whole flight and not just
            // its end. That the result comes within 60 seconds is part of the test too.
            highest = std::max(highest, Hero().position.y);
            return IsOpen("ResultMenu");
        },
        60);
    EXPECT_LT(highest, 25);
}

TEST_F(RunTest, SpringBootsEndWithABoostOnlyWhenEveryBounceWasPerfect) {
    for (const bool isPerfect : {false, true}) {
        Begin({.flatSlow = 1, .groundEnemy = "GroundEnemy_SpringBoots"});
        Launch();
        AwaitVehicle("SpringBoots");
        const float speed = Hero().velocity.x;
        // If he gets the boots this close to the ground, he may land before he falls fast enough
        // for the tap in the loop, so the first bounce is tapped here.
        if (isPerfect && Hero().position.y < 2.5f) TapScreen();
        Await("the end of the ride", [&] {
            if (Hero().vehicle != "SpringBoots") return true;
            // Taps only in a fast fall just above the ground, which is the moment that makes a
            // bounce perfect.
            if (isPerfect && Hero().velocity.y < -5 && Hero().position.y < 4) TapScreen();
            return false;
        });
        EXPECT_EQ(Hero().velocity.y > 0, isPerfect);
        // The boost has to add more than 1 to the speed at which the ride began; one missed bounce
        // means no boost.
        EXPECT_EQ(Hero().velocity.x > speed + 1, isPerfect);
    }
}

TEST_F(RunTest, TheExtraJumpFreezesHimForItsShowAndAddsCharges) {
    Begin({.boosters = {BoosterType::ExtraJump}});
    Launch();
    Await("the show", [&] { return std::ranges::count(game->TakeSounds(), "extraJump") > 0; });
    const HeroView frozen = Hero();
    // A tap during the show must be ignored: he stays in place and both charges remain.
    TapScreen();
    game->RunFor(0.5);
    EXPECT_EQ(Hero().position, frozen.position);
    EXPECT_EQ(Hero().charges, 2);

    Await("the charges", [] { return Hero().charges > 2; });
    game->Step(3);
    EXPECT_GT(Hero().position.x, frozen.position.x);
    // He goes on with the speed he had when the show froze him, less what a few steps cost.
    EXPECT_NEAR(Hero().velocity.x, frozen.velocity.x, 0.5);
    EXPECT_EQ(Owned(BoosterType::ExtraJump), 0);
}

TEST_F(RunTest, AReviveThrowsHimOnceMore) {
    Begin({.flatSlow = 10, .boosters = {BoosterType::Revive}});
    Launch();
    AwaitVehicle("Revive");
    // Where the first throw ended; the revive has to carry him at least 10 further.
    const float stoppedAt = Hero().position.x;
    AwaitMenu("ResultMenu", 30);
    EXPECT_GT(Hero().position.x, stoppedAt + 10);
    EXPECT_EQ(Owned(BoosterType::Revive), 0);
}

TEST_F(RunTest, RevivedAtAWallHeIsJudgedAgain) {
    for (const float strength : {10, 200}) {
        // The run before left its entries and its subscription behind, and the list below must
        // describe this run alone.
        walls.clear();
        events.Clear();
        Begin({.throwPower = 15,
               .flatSlow = 0.5f,
               .pieces = 12,
               .wallStrength = strength,
               .boosters = {BoosterType::Revive}});
        Launch();
        AwaitVehicle("Revive");
        AwaitVehicle("DefaultVehicle");
        game->RunFor(1);
        // The wall holds at first in both runs. After the revive he meets it again: a strength of
        // 10 breaks, one of 200 does not.
        EXPECT_THAT(walls, ElementsAre(false, strength == 10));
        // The first wall stands at about 120, so he is beyond 121 only if it broke.
        EXPECT_EQ(Hero().position.x > 121, strength == 10);
    }
}

TEST_F(RunTest, RevivedAtTheBossHeStrikesAgainAndDoesNotSlipThrough) {
    Begin({.throwPower = 50, .flatSlow = 1, .pieces = 12, .boosters = {BoosterType::Revive}});
    Launch();
    AwaitVehicle("Revive", 60);
    // Taken during the revive, after the first strike and before the second, so each strike can be
    // checked separately.
    const float health = GameplayTracker::bossHP(), x = Hero().position.x;
    EXPECT_LT(health, 1000);
    AwaitMenu("ResultMenu", 30);
    EXPECT_LT(GameplayTracker::bossHP(), health - 10);
    // He strikes again from the same place; a larger x would mean that he got past the boss.
    EXPECT_NEAR(Hero().position.x, x, 0.5);
}

TEST_F(RunTest, BossDamageCarriesOverAndTheLastDefeatEarnsThanks) {
    Begin({.throwPower = 50, .flatSlow = 1, .pieces = 12, .bossHp = 60});
    Launch();
    Finish();
    // The first run takes 30 to 50 of the boss's 60, so it needs a second run, and that one must
    // start from the saved remainder.
    EXPECT_NEAR(GameplayTracker::bossHP(), 20, 10);

    game->Restart();
    EnterMainMenu();
    Play();
    Launch();
    Finish();
    EXPECT_EQ(Blackboard::GameplayProgress().ActiveCastle().ID(), "Dunes");
    // Defeating the boss moves on to the next castle, where the best distance starts from 0.
    EXPECT_EQ(Blackboard::GameplayProgress().bestDistance.Value(), 0);

    Play();
    Launch();
    AwaitMenu("ThankYouMenu", 60);
    game->Back();
    Finish();
    // No castle follows Dunes, so it stays active after its boss is beaten.
    EXPECT_EQ(Blackboard::GameplayProgress().ActiveCastle().ID(), "Dunes");
}

TEST_F(RunTest, CatchingTheCarrierEarnsABoxForAnAdvertBeforeTheResult) {
    Begin({.flatSlow = 1});
    Launch();
    Await("the carrier", [] { return !SeeEnemies().empty(); });
    Await("the catch", [&] {
        // No enemy left means that the carrier was caught.
        if (SeeEnemies().empty()) return true;
        // A jump peaks after about two thirds of a second, at the carrier's height.
        const float gap = SeeEnemies().front().position.x - Hero().position.x;
        // Six steps are a tenth of a second at 60 frames, so ten times the change of the gap is
        // the closing speed per second. With a gap of 6 that shrinks by 1.2, the speed is 12 and
        // the meeting half a second away: below 0.6, so he jumps.
        game->Step(6);
        const float closing =
            SeeEnemies().empty() ? 1 : (gap - (SeeEnemies().front().position.x - Hero().position.x)) * 10;
        if (Hero().grounded && gap / closing < 0.6f) TapScreen();
        return false;
    });
    Press("Watch", 60);
    // The box may give coins or boosters, so both are added up and any gift raises the sum.
    const auto wealth = [] {
        float sum = Blackboard::Inventory().coins.Value();
        for (const auto type : EnumValues<BoosterType>()) sum += float(Owned(type));
        return sum;
    };
    const float before = wealth();
    // The advert has to run for a while before its Close can be tapped.
    game->RunFor(6);
    game->TapButton("HouseAdvert/Close");
    Press("LootboxMenu/Open");
    EXPECT_FALSE(IsOpen("ResultMenu"));
    Press("LootboxMenu/Continue");
    EXPECT_GT(wealth(), before);
    EXPECT_THAT(SeeMenus(), ElementsAre("GameplayHUDMenu", "ResultMenu"));
    Finish();
    EXPECT_FALSE(Blackboard::LootboxGiver().IsLootboxCarrierReady());
}

TEST_F(RunTest, APauseHoldsTheFlightAndQuittingSettlesNothing) {
    Begin({.groundEnemy = "GroundEnemy_Normal"});
    Launch();
    game->RunFor(0.3);
    Press("Pause");
    const HeroView paused = Hero();
    game->RunFor(2);
    EXPECT_EQ(Hero().position, paused.position);
    Press("Resume");
    game->Step(2);
    EXPECT_GT(Hero().position.x, paused.position.x);
    // The two paused seconds must not reach him as gravity; the vertical speed may change only by
    // what two steps bring.
    EXPECT_NEAR(Hero().velocity.y, paused.velocity.y, 2);

    game->Back();
    Press("Home");
    AwaitMenu("MainMenu");
    EXPECT_EQ(Blackboard::GameplayProgress().bestDistance.Value(), 0);
}

TEST_F(RunTest, AGameOverThatFallsIntoAPauseStillSettles) {
    for (const bool resumes : {true, false}) {
        Begin({});
        Launch();
        game->RunFor(1);
        game->Back();
        GameEvents::OnPaused();
        // The run ends while the pause menu is open. The result must wait behind it, and the
        // distance has to be settled whether the player resumes or goes home.
        GameEvents::OnGameOver();
        EXPECT_THAT(SeeMenus(), ElementsAre("GameplayHUDMenu", "PauseMenu"));
        Press(resumes ? "Resume" : "Home");
        resumes ? Finish() : AwaitMenu("MainMenu");
        EXPECT_GT(Blackboard::GameplayProgress().bestDistance.Value(), 0);
    }
}

TEST_F(RunTest, CoinsAndTheBestDistanceAreSavedAndTheBoardStandsThereNextTime) {
    Begin({.flatSlow = 1, .groundEnemy = "GroundEnemy_Normal"});
    EXPECT_EQ(World::Find<BestDistanceBoard>(), nullptr);
    Launch();
    AwaitMenu("ResultMenu", 60);
    // Read before the restart, since the tracker and the hero belong to this run's scene.
    const float coins = World::Find<GameplayTracker>()->coins.Value(), end = Hero().position.x;
    EXPECT_GT(coins, 0);
    // Holds because coinMul is 7 in the test's table.
    EXPECT_EQ(std::fmod(coins, 7), 0);

    game->Restart();
    EXPECT_EQ(Blackboard::Inventory().coins.Value(), coins);
    EXPECT_NEAR(Blackboard::GameplayProgress().bestDistance.Value(), end, 0.1);
    EnterMainMenu();
    Play();
    EXPECT_EQ(World::Find<BestDistanceBoard>()->object->position.x, end);

    // This launch from the first zone is expected to fall short, and a shorter run must not lower
    // the best distance.
    Launch(0);
    Finish();
    EXPECT_NEAR(Blackboard::GameplayProgress().bestDistance.Value(), end, 0.1);
}

}  // namespace
