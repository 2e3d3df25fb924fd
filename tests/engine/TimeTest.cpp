/*
 * Checks waits, clocks, physics steps and tweens by running frames and looking at where things
 * stand. SwitchOff and Flag are routines that leave their mark in a variable of the test, which
 * must outlive them. Clocks are chained, so a pause or scale on the outer one reaches whatever
 * runs on the inner one, while engine and real time go their own way.
 */
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace testing;

namespace {

using TimeTest = EngineTest;

Routine SwitchOff(Object& object, std::string& trace) {
    co_await Wait(0.5f);
    // Switching the owner off ends its routine, but only at the next co_await. Switching it on
    // again does not revive it, so the last line must not run.
    object.SetActive(false);
    object.SetActive(true);
    trace += "ran on";
    co_await NextFrame();
    trace += ", too far";
}

Routine Flag(Delay delay, bool& isDone) {
    co_await delay;
    isDone = true;
}

TEST_F(TimeTest, ARoutineThatDeactivatesItsObjectRunsOnToItsNextWait) {
    auto& owner = Make("{}").Add<Timeline>();
    std::string trace;
    owner.StartRoutine(SwitchOff(*owner.object, trace));
    // 29 frames fall just short of the half second; ten more pass it.
    Step(29);
    EXPECT_EQ(trace, "");
    Step(10);
    EXPECT_EQ(trace, "ran on");
}

TEST_F(TimeTest, EachWaitFollowsItsOwnClock) {
    auto& root = Make(R"({"Clock": {"name": "outer"}, "children": {
        "Inner": {"Clock": {"name": "inner", "parent": ".."}, "Timeline": {"clock": "inner"}}}})");
    auto& timeline = root.FindChild("Inner")->Require<Timeline>();
    bool onClock = false, onEngine = false, onReal = false;
    timeline.StartRoutine(Flag(timeline.Wait(1), onClock));
    timeline.StartRoutine(Flag(Wait(1), onEngine));
    timeline.StartRoutine(Flag(WaitRealTime(1), onReal));

    // Stops engine time and the clocks with it, so only the wait on real time ends.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_THAT(std::tie(onClock, onEngine, onReal), FieldsAre(false, false, true));
    Time::SetScale(1);
    Clock::Find("outer")->paused = true;
    EXPECT_EQ(timeline.TimeScale(), 0);
    RunFor(2);
    EXPECT_THAT(std::tie(onClock, onEngine), FieldsAre(false, true));
    Clock::Find("outer")->paused = false;
    // The outer clock now runs at half speed, so one second on the inner one takes two: not yet
    // done after 1.9, done after 2.1.
    Clock::Find("outer")->LerpTimeScale(0.5f, 0);
    RunFor(1.9f);
    EXPECT_FALSE(onClock);
    RunFor(0.2f);
    EXPECT_TRUE(onClock);
}

TEST_F(TimeTest, AStallDropsTime) {
    int steps = 0;
    const auto subscription = EveryPhysicsStep().Subscribe([&] { ++steps; });
    runtime->Frame(30);
    // A frame of 30 seconds runs five physics steps and drops the rest of the time.
    EXPECT_EQ(steps, 5);
}

TEST_F(TimeTest, AYoyoMirrorsItsCurveAndStillHearsUpdatesWhenStopped) {
    auto& object = Make("{}");
    float scale = 1;
    TweenX(object, 8, 1).SetEase(Ease::inQuad).SetLoops(Tween::Forever, Loop::Yoyo).OnUpdate([&](const Tween& tween) {
        tween.SetTimeScale(scale);
    });
    RunFor(1.5f);
    // Halfway back the curve is run in reverse, 8 * 0.5 * 0.5 = 2; easing the way back afresh
    // would give 6.
    EXPECT_NEAR(object.position.x, 2, 1e-3);
    // At scale 0 the tween stands still, yet OnUpdate must go on being called, or nothing could
    // set the scale back to 1. The running time is then 1.5 + 1.5 = 3, the end of the third leg,
    // at 8.
    scale = 0;
    RunFor(1);
    scale = 1;
    RunFor(1.5f);
    EXPECT_NEAR(object.position.x, 8, 1e-3);
}

TEST_F(TimeTest, KillingWithCompletionLeavesEveryKindOfTweenAtItsEnd) {
    auto& object = Make(R"({"position": [3, 4]})");
    bool isComplete = false;
    ShakePosition(object, {1, 5}).SetLoops(Tween::Forever);
    ShakePosition(object, {0.5f, 20});
    TweenScale(object, 2, 0.3f).SetFlashes(2);
    Engine::Sequence(object)
        .Append(TweenFloat(object, object.rotation, 10, 1))
        .Append(TweenFloat(object, object.rotation, 30, 1))
        .OnComplete([&] { isComplete = true; });
    RunFor(0.15f);
    // Two flashes in 0.3 seconds are one way out and one back, so the peak is at 0.15 and the end
    // is the starting scale, 1.
    EXPECT_NEAR(object.scale.x, 2, 1e-3);
    EXPECT_GT(glm::distance(object.position, {3, 4}), 1);

    // Completing puts even the endless shake back at its start position and takes the sequence
    // past its unfinished first part to 30.
    KillTweens(object, true);
    EXPECT_LT(glm::distance(object.position, {3, 4}), 1e-3);
    EXPECT_EQ(object.scale.x, 1);
    EXPECT_EQ(object.rotation, 30);
    EXPECT_TRUE(isComplete);
}

TEST(Ease, EveryCurveIsContinuous) {
    for (const auto ease : EnumValues<Ease>()) {
        // This curve is a jump by its nature, so it is left out.
        if (ease == Ease::step) continue;
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05) << NameOf(ease);
    }
}

}  // namespace
