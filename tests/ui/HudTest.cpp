/*
 * Checks the display of a run against the state of the hero, the tracker and the spawn controller,
 * in the real game. EnterRun brings a test into a run, with an optional step that prepares the
 * save first, and Hud finds a widget by its path. Some tests play by tapping; others call a view,
 * raise an event or set a tracker value directly, which reaches states that are slow to play to.
 * Positions on the progress bar are compared as shares of the course, which ends at the farthest
 * wall shown.
 */
#include <set>

#include "RunUITest.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/LauncherVehicleControl.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerCollision.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/VehicleController.h"
#include "gameplay/world/Enemy.h"
#include "gameplay/world/EntitySpawner.h"
#include "gameplay/world/SpawnController.h"
#include "gameplay/world/Wall.h"
#include "ui/hud/SpeedometerView.h"
#include "ui/hud/ToastView.h"

namespace Orrikel::Vrom::UI {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class HudTest : public RunUITest {
protected:
    void Tap() { game->Tap({640, 400}); }

    void Launch() {
        Tap();
        // Waits until the hero really moves, so that whatever follows a launch does not run in the
        // frame of the tap.
        Await("the launch", [] { return Playtest::SeeHero()->velocity.x > 1; });
    }

    /// From left to right.
    static std::vector<float> JumpFills() {
        std::vector<float> fills;
        for (auto* cell : Hud("Normal/JumpCharges/Gauge/Cells").Children()) {
            // The cells are stored from right to left, so each goes in at the front: fills of 0,
            // 0.5 and 1 come out as 1, 0.5 and 0.
            fills.insert(fills.begin(), cell->FindChild("Fill")->Require<Image>().fillAmount);
        }
        return fills;
    }

    /// Where the markers under that parent stand, as shares of the bar.
    static std::vector<float> Markers(const std::string& parent) {
        auto& bar = Hud("Rail/Band/Progress");
        std::vector<float> shares;
        for (auto* marker : bar.FindChild(parent)->Children()) {
            // Inactive markers are skipped, so an empty result means that none is showing. A
            // marker at x 150 on a bar 600 wide gives 0.25.
            if (marker->IsActive()) shares.push_back(marker->position.x / bar.Require<Rect>().Width());
        }
        return shares;
    }

    static float HeroShare() { return Hud("Rail/Band/Progress").Require<Slider>().Value(); }
    static const std::vector<float>& Walls() { return The<SpawnController>().groundLengthData.wallPositions; }
    // The tolerance is a share of the bar: on a course of 400 m it allows 0.4 m.
    static auto Near(float share) { return FloatNear(share, 0.001f); }
};

TEST_F(HudTest, TheIndicatorIsAlwaysOverTheZoneThatATapWouldGive) {
    EnterRun();
    auto& zones = Hud("Normal/LaunchBar/Slot/Zones");
    std::set<int> seen;
    for (int frame = 0; frame < 300; ++frame) {
        game->Step();
        const int index = Playtest::SeeHero()->zone;
        const auto& zone = *zones.Children().at(index);
        // Brings the indicator into the zone's own space, where x is its distance from the zone's
        // origin. A zone 80 wide allows 40.1 to either side.
        const float offset =
            zone.WorldMatrix().Inverse().Apply(Hud("Normal/LaunchBar/Slot/Indicator").WorldPosition()).x;
        ASSERT_LE(std::abs(offset), Rect::Of(zone).Size().x / 2 + 0.1f) << "zone " << index << ", frame " << frame;
        seen.insert(index);
    }
    // Without this the loop would also pass with an indicator that never left its first zone.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(HudTest, APerfectLaunchBoosterParksTheIndicatorAndKeepsItsIconLit) {
    EnterRun([] { Blackboard::Inventory().AddBooster(BoosterType::PerfectLaunch, 1); });
    game->RunFor(0.4);
    // The slot's full width is the target, so the indicator must be parked at the far end: in a
    // slot 500 wide, between 489.9 and 510.1.
    EXPECT_NEAR(Hud("Normal/LaunchBar/Slot/Indicator").position.x, Rect::Of(Hud("Normal/LaunchBar/Slot")).Size().x,
                10.1);
    EXPECT_FALSE(Hud("Normal/Boosters/PerfectLaunch/Icon").Require<Image>().grey);
    // Revive was not added to the inventory, so its grey icon shows that the lit one is no
    // default.
    EXPECT_TRUE(Hud("Normal/Boosters/Revive/Icon").Require<Image>().grey);

    Launch();
    EXPECT_TRUE(Shows("PERFECT!"));
    EXPECT_FALSE(Hud("Normal/LaunchBar").IsActive());
    game->RunFor(1.3);
    EXPECT_FALSE(Shows("PERFECT!"));
}

TEST_F(HudTest, TheLaunchToastGradesTheZone) {
    EnterRun();
    const auto& words = Hud("Normal/Toast/Words").Require<Text>();
    // Zone 3 is the perfect one and the grades fall off alike on both sides: 2 and 4 are great, 0
    // and 6 weak. Outside the zones, at -1 and 7, the term is empty.
    const std::pair<int, std::string> cases[] = {{-1, ""},
                                                 {7, ""},
                                                 {0, "Toast/WeakLaunch"},
                                                 {1, "Toast/GoodLaunch"},
                                                 {2, "Toast/GreatLaunch"},
                                                 {3, "Toast/PerfectLaunch"},
                                                 {4, "Toast/GreatLaunch"},
                                                 {6, "Toast/WeakLaunch"}};
    for (const auto& [zone, term] : cases) {
        The<ToastView>().OnLaunch(zone, false);
        EXPECT_EQ(words.Term(), term) << zone;
    }
    // A copy, taken while the weak launch of the last case still shows, because `words` is a
    // reference and changes colour with the next call.
    const Color scolding = words.color;
    The<ToastView>().OnLaunch(1, false);
    EXPECT_NE(words.color, scolding);
}

TEST_F(HudTest, FeatsFlashWhiteAndSomeGetAToast) {
    EnterRun();
    const auto& white = Hud("Flashes/White").Require<AlphaGroup>();
    const auto& words = Hud("Normal/Toast/Words").Require<Text>();
    // The flash is checked before any further frame, then awaited down to 0, so that the next
    // check cannot mistake what is left of this flash for a new one.
    const auto expectFlash = [&](const std::string& toast) {
        EXPECT_GT(white.alpha, 0.8f) << toast;
        EXPECT_EQ(words.Term(), toast);
        Await(
            "the fading", [&] { return white.alpha == 0; }, 1);
    };
    auto& collision = *The<Player>().collision;
    auto& spawner = EntitySpawner::Instance();
    // Away from the hero, so that the feats come from the direct calls below and not from an
    // encounter.
    const Vec2 farAway{5000, 0};

    // The launch must follow at once, while the indicator is still over the perfect zone.
    Await("the red zone", [] { return Playtest::SeeHero()->zone == 3; });
    Launch();
    expectFlash("Toast/PerfectLaunch");
    collision.OnExitWall(spawner.SpawnWall(farAway).Require<Wall>());
    expectFlash("Toast/BreakWall");
    The<GameplayTracker>().beatBestDistance.Set(true);
    expectFlash("Toast/BestDistance");

    const Template rocket("AerialEnemy/AerialEnemy_Rocket");
    collision.OnCollideEnemy(spawner.Spawn(EntityType::AerialEnemy, rocket, farAway).Require<Enemy>());
    // The rocket flashes without a toast of its own, so the term is still that of the feat before.
    // The boss hit below is checked in the same way.
    expectFlash("Toast/BestDistance");
    collision.OnCollideBoss(false);
    // The flash before has faded to 0, so any other value would come from this call.
    EXPECT_EQ(white.alpha, 0);
    collision.OnCollideBoss(true);
    expectFlash("Toast/BestDistance");
}

TEST_F(HudTest, AFlashStandsStillWhileTheRunIsPaused) {
    EnterRun();
    Launch();
    const auto& red = Hud("Flashes/Red").Require<AlphaGroup>();
    The<Player>().vehicleController->defaultVehicleControl->ApplyEntityEffect(5);
    EXPECT_TRUE(Shows("OUCH!"));
    // Back pauses the run and the second Back resumes it. The flash needs at most 0.35 s to fade
    // once resumed, so it would be long gone after this second if it ran on during the pause.
    game->Back();
    game->RunFor(1);
    EXPECT_GT(red.alpha, 0.9f);
    game->Back();
    game->RunFor(0.35);
    EXPECT_EQ(red.alpha, 0);
}

TEST_F(HudTest, TheSpeedometerBurnsAtMaximumSpeedAndComesBackToRest) {
    EnterRun();
    auto& speedometer = The<SpeedometerView>();
    // Disabled so that its own updates do not replace the speeds that the test shows by hand.
    speedometer.SetEnabled(false);
    const auto& dial = Hud("Normal/Speedometer/Dial");
    const float maxSpeed = Blackboard::activeUnderpants().maxSpeed();

    speedometer.ShowSpeed(12.6f);
    // Rounded to the nearest whole number; cutting off the fraction would show 12.
    EXPECT_THAT(Playtest::SeeTexts(), testing::Contains("13"));
    EXPECT_FALSE(dial.FindChild("Fire")->IsActive());

    // Each rise interrupts the shakes and the fading of the fire.
    for (const float speed : {maxSpeed, maxSpeed - 1, maxSpeed + 1, maxSpeed - 1, maxSpeed}) {
        speedometer.ShowSpeed(speed);
        game->Step(3);
    }
    game->RunFor(0.5);
    EXPECT_TRUE(dial.FindChild("Fire")->IsActive());
    EXPECT_NE(dial.position, Vec2(0));

    speedometer.ShowSpeed(maxSpeed - 1);
    game->RunFor(0.5);
    EXPECT_FALSE(dial.FindChild("Fire")->IsActive());
    // Both terms are at least 0, so a small sum means that neither an offset nor a tilt is left
    // over from the interrupted shakes.
    EXPECT_NEAR(glm::length(dial.position) + std::abs(dial.rotation), 0, 0.01);
    EXPECT_EQ(dial.FindChild("Speed")->scale, Vec2(1));
}

TEST_F(HudTest, JumpCellsFollowTheChargesAndTheBoosterAddsItsOwnAfterItsFlight) {
    EnterRun();
    auto& jump = *The<Player>().jump;
    // Without regeneration the charges change by the calls below alone, and the fills stay exact
    // while frames pass.
    jump.SetJumpRegen(false);
    jump.UseCharge(2);
    jump.Recharge(Blackboard::activeUnderpants().jumpChargePoints() / 2);
    // Three cells less two charges leave one full, and half a charge's points fill half of the
    // next.
    EXPECT_THAT(JumpFills(), ElementsAre(1, Near(0.5f), 0));

    jump.SetExtraCharge();
    game->RunFor(0.9);
    // After 0.9 s the booster is still on its way and the gauge has its old three cells; by 1.1 s
    // the new cell must have arrived.
    EXPECT_EQ(JumpFills().size(), 3u);
    game->RunFor(0.2);
    EXPECT_EQ(int(JumpFills().size()), jump.MaxCharge());
    // Only cells filled to exactly 1 count as charges, so the half-filled one is left out.
    EXPECT_EQ(std::ranges::count(JumpFills(), 1), jump.charge.Value());
    // The first child is the rightmost cell, so the extra one joins at the right end.
    EXPECT_EQ(Hud("Normal/JumpCharges/Gauge/Cells").Children().front()->name, "ExtraJumpCell");
}

TEST_F(HudTest, RefusedJumpsShakeAnEmptyGaugeAndLeaveItAsItWas) {
    EnterRun();
    Launch();
    auto& jump = *The<Player>().jump;
    jump.SetJumpRegen(false);
    // With every charge spent and none coming back, the taps below are all refused.
    jump.UseCharge(jump.charge.Value());
    const auto& gauge = Hud("Normal/JumpCharges/Gauge");
    for (int i = 0; i < 4; ++i) Tap();
    EXPECT_GT(gauge.scale.x, 1);
    game->RunFor(0.5);
    // Four shakes in a row interrupt each other. One that took the swollen gauge for its resting
    // size would leave the scale above 1.
    EXPECT_EQ(gauge.scale, Vec2(1));
    EXPECT_NEAR(gauge.rotation, 0, 0.01);
}

TEST_F(HudTest, TheBarGrowsOnlyWithWallsThatWereNeverReached) {
    EnterRun([] {
        // Walls 0 and 1 were reached in an earlier run, so the bar starts with a course that ends
        // at wall 1.
        Blackboard::GameplayProgress().milestoneIdx.Set(1);
        Blackboard::GameplayProgress().bestDistance.Set(100);
    });
    auto& tracker = The<GameplayTracker>();
    tracker.distance.Set(50);
    tracker.milestone.Set(1);
    // Reaching wall 1 again adds nothing. With walls at 150, 300 and 400 the markers stand at 0.5
    // and 1, and the goal stays hidden.
    EXPECT_THAT(Markers("Walls"), ElementsAre(Near(Walls()[0] / Walls()[1]), Near(1)));
    EXPECT_THAT(Markers("Goal"), ElementsAre());

    tracker.milestone.Set(2);
    const float course = Walls()[2];
    // Wall 2 is new and stretches the course, so the older markers move back: with the same walls,
    // to 0.375 and 0.75.
    EXPECT_THAT(Markers("Walls"), ElementsAre(Near(Walls()[0] / course), Near(Walls()[1] / course), Near(1)));
    EXPECT_THAT(Markers("Best"), ElementsAre(Near(100 / course)));
    EXPECT_THAT(Markers("Goal"), ElementsAre(Near(1)));
    EXPECT_THAT(HeroShare(), Near(50 / course));
}

TEST_F(HudTest, TheRevealEndsOnTheWholeCourseWhateverWasReachedBefore) {
    struct Case {
        float best;
        int milestone;
    };
    // Shown rounded, as 100 m, while the hero's share and the best distance keep the fraction.
    constexpr float Distance = 99.6f;
    // The stored best lies below the run's distance in two cases and above it in the others, and
    // the charted course ends at each wall in turn. All must finish on the same picture.
    for (const auto before : {Case{0, 0}, Case{40, 0}, Case{250, 1}, Case{250, 2}}) {
        SCOPED_TRACE(fmt::format("best {}, milestone {}", before.best, before.milestone));
        EnterRun([&] {
            Blackboard::GameplayProgress().bestDistance.Set(before.best);
            Blackboard::GameplayProgress().milestoneIdx.Set(before.milestone);
        });
        The<GameplayTracker>().distance.Set(Distance);
        // Counts the calls of the end callback: none while the reveal is under way, and exactly
        // one after it.
        int ends = 0;
        GameplayHUDMenu::Instance()->InitiateResultSequence([&] { ++ends; });
        game->RunFor(0.3);
        EXPECT_TRUE(Shows("100 m"));
        EXPECT_FALSE(Hud("Normal").IsActive());
        EXPECT_EQ(ends, 0);

        game->RunFor(3);
        const float course = Walls()[2];
        EXPECT_EQ(ends, 1);
        EXPECT_THAT(Markers("Walls"), ElementsAre(Near(Walls()[0] / course), Near(Walls()[1] / course), Near(1)));
        // A best of 40 gives way to 99.6, while one of 250 stays.
        EXPECT_THAT(Markers("Best"), ElementsAre(Near(std::max(before.best, Distance) / course)));
        EXPECT_THAT(Markers("Goal"), ElementsAre(Near(1)));
        EXPECT_THAT(HeroShare(), Near(Distance / course));
        EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
    }
}

// A hero stopped by a wall has his best distance right at it: the flag stands there all the same, and flies its
// pennant back from the wall's marker rather than over it.
TEST_F(HudTest, TheBestDistanceFlagStandsAtTheBestDistanceInEveryStep) {
    struct Case {
        const char* what;
        int wall;  ///< The stored best is this wall's position plus `metres`, or just `metres` for -1.
        float metres;
        int milestone;   ///< The farthest stretch reached before the run.
        int reached;     ///< The farthest stretch reached in the run.
        float distance;  ///< Where the run ends.
        bool facesBack;  ///< At the end.
    };
    const auto cases = {
        Case{"a new wall, then a new best", -1, 100, 0, 1, 300, false},
        Case{"a best at the first wall, not beaten", 0, 0, 0, 0, 150, true},
        Case{"a first best just before a wall, on a charted course", -1, 0, 2, 2, 419, true},
        Case{"a new best just past a wall", -1, 40, 1, 2, 425, false},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.what);
        std::vector<float> walls;
        float best = 0;
        EnterRun([&] {
            auto& progress = Blackboard::GameplayProgress();
            // Worked out from the castle's milestones because the stored best may depend on a
            // wall, and it must be set before there is a run to ask.
            walls = GroundLengthData(progress.ActiveCastle().milestones).wallPositions;
            best = (run.wall < 0 ? 0 : walls[run.wall]) + run.metres;
            progress.bestDistance.Set(best);
            progress.milestoneIdx.Set(run.milestone);
        });
        const auto expectBestAt = [&](float course) {
            // A best of 0 means that there is none yet, and then no flag is shown.
            if (best == 0) {
                EXPECT_THAT(Markers("Best"), ElementsAre());
            } else {
                // Tighter than Near, which on a course of 400 m would let the flag slip 0.4 m past
                // a wall unnoticed.
                EXPECT_THAT(Markers("Best"), ElementsAre(FloatNear(best / course, 1e-5f)));
            }
        };
        expectBestAt(walls[run.milestone]);

        auto& tracker = The<GameplayTracker>();
        tracker.distance.Set(run.distance);
        tracker.milestone.Set(run.reached);
        // The course has grown but the flag still marks the stored best. In the first case it
        // stays at 100 although the run stands at 300.
        expectBestAt(walls[run.reached]);

        GameplayHUDMenu::Instance()->InitiateResultSequence([] {});
        game->RunFor(3);
        // The reveal is what moves the flag: to 300 in the first case, while in the second the old
        // best is kept.
        best = std::max(best, run.distance);
        expectBestAt(walls.back());
        const auto& flag = *Hud("Rail/Band/Progress/Best").Children().at(0);
        // A negative horizontal scale mirrors the flag, so that its pennant flies back.
        EXPECT_EQ(flag.scale.x < 0, run.facesBack);
        EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(HudTest, BeyondTheLastWallTheBossBarReplacesTheProgressAndTheReveal) {
    // Has to be set before EnterRun starts the game with these options. On a wide screen the bar
    // has a longer way to go before it is out of sight.
    options.size = {2520, 1080};
    EnterRun();
    GameEvents::OnPlayerBeyondTheWall();
    auto& progress = Blackboard::GameplayProgress();
    // A quarter of the boss's health must show as 0.25 on the bar.
    progress.bossHealth.Set(progress.ActiveCastle().BossHp() / 4);
    const auto& bar = Hud("Rail/BeyondTheWall/Boss");
    EXPECT_TRUE(bar.IsActive());
    EXPECT_THAT(bar.Require<Slider>().Value(), Near(0.25f));

    GameEvents::OnGameOver();
    EXPECT_TRUE(IsOpen("ResultMenu"));
    game->RunFor(0.4);
    // The canvas has its origin in the middle, so its left edge is at minus half its width. The
    // bar's right edge must lie beyond that: below -840 on a canvas 1680 wide.
    EXPECT_LT(bar.WorldPosition().x + Rect::Of(bar).max.x, -Canvas::Size().x / 2);
}

}  // namespace
}  // namespace Orrikel::Vrom::UI
