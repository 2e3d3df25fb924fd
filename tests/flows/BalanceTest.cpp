// What the real tables and templates must allow, however they are tuned.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "playtest/Bot.h"
#include "playtest/RunLog.h"
#include "support/FlowTest.h"

using namespace Engine;
using namespace Playtest;

namespace {

using BalanceTest = FlowTest;

TEST_F(BalanceTest, TheIndicatorStaysInTheCriticalZoneLongEnoughForAPerson) {
    // At 200 frames a second one frame lasts 5 ms, which is fine enough to measure a window from
    // 0.12 to 0.2 seconds. The options have to be set before Start.
    options.fps = 200;
    Start(Veteran{});
    EnterMainMenu();
    Press("Play");
    AwaitMenu("GameplayHUDMenu");
    Await("the critical zone", [] { return SeeHero()->zone == 3; });
    const double entered = Time::RealTime();
    Await("the zone below it", [] { return SeeHero()->zone == 2; });
    EXPECT_THAT(Time::RealTime() - entered, testing::AllOf(testing::Ge(0.12), testing::Le(0.2)));
}

class StrongestHeroTest : public FlowTest, public testing::WithParamInterface<int> {};

TEST_P(StrongestHeroTest, StaysInTheWorldAndMeetsTheBoss) {
    constexpr int BestPair = 5;
    constexpr float TopOfWalls = 65;
    options.fps = 30;
    Start(Veteran{.castle = GetParam(), .pair = BestPair, .levels = Veteran::Maxed, .boosters = {1, 1, 1}});
    const RunLog log;
    Bot bot(*game, Skill::Named("expert"));
    bot.shops = false;

    const auto hasEnded = [&] {
        // There may be no hero to see at some moments, and these are skipped.
        if (const auto hero = SeeHero()) {
            EXPECT_LT(hero->position.y, TopOfWalls);
            // The ray runs from y = 0.5 down to -0.5, so it finds ground only if there is some
            // near height 0 right below the hero.
            EXPECT_TRUE(Physics::Raycast({hero->position.x, 0.5f}, {0, -1}, 1, {{"Ground"}})) << hero->position.x;
        }
        // A failed expectation ends the play too, instead of being repeated at every check.
        return !log.Runs().empty() || HasFailure();
    };
    ASSERT_TRUE(bot.PlayUntil(hasEnded, 180));
    EXPECT_GT(log.Runs().at(0).bossHits, 0);
}

// The end of the range is left out, so the castles are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Castles, StrongestHeroTest, testing::Range(0, 3));

}  // namespace
