/*
 * Runs skeletons and an animator over simulated time and checks bone positions, events and the
 * current animation. The fixture writes one small figure whose short animations are layered,
 * queued, looped and interrupted by the tests. Handlers added through Listen collect event names
 * in a shared list, so the order across several animations can be compared.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/scene/Pool.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        // Keyed positions are added to the bone's own. Two events of reach share the time 0.5 to
        // fix their order, and blink is shorter than one frame at ten frames a second.
        WriteAsset("skeletons/figure.json", R"({
            "bones": {"root": {"y": 64}, "hand": {"parent": "root", "x": 64}},
            "animations": {
                "reach": {"duration": 1, "bones": {"hand": {"x": [[0, 0], [1, 64]], "y": [[0, 8]]}},
                          "events": [[0, "begin"], [0.5, "half"], [0.5, "also"], [1, "end"]]},
                "turn": {"duration": 1, "bones": {"root": {"rotation": [[0, 90]], "scale": [[0, 2]]}}},
                "lift": {"duration": 1, "bones": {"hand": {"y": [[0, 32]]}}},
                "blink": {"duration": 0.03, "events": [[0.02, "blink"]]}}})");
    }

    Skeleton& MakeFigure() { return Make(R"({"Skeleton": {"skeleton": "figure"}})").Require<Skeleton>(); }

    void Listen(Observable<const std::string&>& source) {
        bag += source.Subscribe([this](const std::string& name) { heard.push_back(name); });
    }

    Bag bag;
    std::vector<std::string> heard;
};

TEST_F(AnimationTest, HigherTracksOverrideOnlyWhatTheyKeyAndChangesFade) {
    auto& figure = MakeFigure();
    figure.SetAnimation(0, "reach", false);
    figure.SetAnimation(1, "lift", false);
    RunFor(2);
    // Track 0 moves x to 64 + 64 = 128 and would add 8 to y. Track 1 keys only y, so its 32
    // replaces the 8 and gives 64 + 32 = 96, while x is left alone.
    EXPECT_EQ(figure.BoneMatrix("hand").origin, Vec2(128, 96));

    figure.SetAnimation(0, "lift", false);
    Step(2);
    // The old animation fades out, so shortly after the change x lies between 128 and 64.
    EXPECT_THAT(figure.BoneMatrix("hand").origin.x, testing::AllOf(testing::Gt(64), testing::Lt(128)));
    RunFor(0.2f);
    EXPECT_EQ(figure.BoneMatrix("hand").origin, Vec2(64, 96));
}

TEST_F(AnimationTest, NoEventIsLostAcrossLapsAndQueuesAtALowFrameRate) {
    framesPerSecond = 10;
    auto& figure = MakeFigure();
    Listen(figure.SetAnimation(0, "reach", false)->OnEvent());
    Listen(figure.AddAnimation(0, "blink", false)->OnEvent());
    const auto last = figure.AddAnimation(0, "blink", true);
    Listen(last->OnEvent());
    // Eleven steps are 1.1 seconds. After reach, 0.1 is left: the first blink uses 0.03 and the
    // looping one gets 0.07, enough for its event at 0.02 and 0.05. That makes three blinks.
    Step(11);
    EXPECT_THAT(heard, ElementsAre("begin", "half", "also", "end", "blink", "blink", "blink"));
    EXPECT_EQ(figure.Current(0), last);
    EXPECT_NEAR(last->TrackTime(), 0.07f, 1e-4f);
}

TEST_F(AnimationTest, AQueuedAnimationWaitsForTheLapAndSettingOneDropsTheQueue) {
    auto& figure = MakeFigure();
    // Halfway through the third lap, which ends at 3. After 0.4 seconds the time is 2.9 and the
    // queue still waits; after 0.2 more the lap is over.
    figure.SetAnimation(0, "reach", true)->SetTrackTime(2.5f);
    figure.AddAnimation(0, "lift", false);
    figure.AddAnimation(0, "turn", false);
    RunFor(0.4f);
    EXPECT_EQ(figure.Current(0)->Name(), "reach");
    RunFor(0.2f);
    EXPECT_EQ(figure.Current(0)->Name(), "lift");
    figure.SetAnimation(0, "blink", false);
    // Long enough for the queued turn to have started, had it not been dropped.
    RunFor(3);
    EXPECT_EQ(figure.Current(0)->Name(), "blink");
}

TEST_F(AnimationTest, AHandlerMayReplaceTheAnimationOrDestroyItsOwner) {
    // Each of these ends the running animation from inside its own event.
    const std::function<void(Skeleton&)> reactions[] = {
        [](Skeleton& figure) { figure.SetAnimation(0, "lift", false); },
        [](Skeleton& figure) { figure.SetToSetupPose(); },
        [](Skeleton& figure) { figure.object->Destroy(); },
    };
    for (const auto& react : reactions) {
        heard.clear();
        auto& figure = MakeFigure();
        const auto entry = figure.SetAnimation(0, "reach", false);
        // Due at the same moment as the event that triggers the reaction, so both changes meet in
        // one update.
        figure.AddAnimation(0, "turn", false, 0.5f);
        Listen(entry->OnEvent());
        bag += entry->OnEvent().Subscribe([&](const std::string& name) { name == "half" ? react(figure) : void(); });
        RunFor(1.5f);
        // The event also has the same time as half, but must not be raised once the handler has
        // ended the animation. The entry can still be read, even if its owner is destroyed.
        EXPECT_THAT(heard, ElementsAre("begin", "half"));
        EXPECT_EQ(entry->AnimationEnd(), 1);
    }
}

TEST_F(AnimationTest, OnlyARealTimeSkeletonMovesWhileTimeStands) {
    auto& figure = MakeFigure();
    const auto entry = figure.SetAnimation(0, "reach", true);
    Time::SetScale(0);
    RunFor(0.5f);
    EXPECT_EQ(entry->TrackTime(), 0);
    figure.realTime = true;
    RunFor(0.5f);
    figure.freeze = true;
    RunFor(0.5f);
    // Only the middle run counts: the first has a time scale of 0, and in the last freeze stops
    // even a real-time skeleton.
    EXPECT_NEAR(entry->TrackTime(), 0.5f, 0.02f);
}

TEST_F(AnimationTest, APooledSkeletonStartsAfresh) {
    WriteAsset("templates/Figure.json", R"({"Skeleton": {"skeleton": "figure", "animation": "lift"}})");
    auto& figure = Pool::Spawn(Template("Figure")).Require<Skeleton>();
    figure.SetAnimation(1, "turn", false);
    RunFor(0.5f);
    Pool::Recycle(*figure.object);
    // The pool must hand back the same object, or the checks below would say nothing about reuse.
    ASSERT_EQ(&Pool::Spawn(Template("Figure")), figure.object);
    EXPECT_EQ(figure.Current(0)->TrackTime(), 0);
    // This is lift alone; the turn put on track 1 before recycling would have moved the hand
    // elsewhere.
    EXPECT_EQ(figure.BoneMatrix("hand").origin, Vec2(64, 96));
}

TEST_F(AnimationTest, AFollowerRidesOnItsBone) {
    auto& root = Make(R"({"position": [10, 0], "children": {
        "Figure": {"position": [1, 0], "Skeleton": {"skeleton": "figure", "animation": "turn"}},
        "Seat": {"BoneFollower": {"skeleton": "Figure", "bone": "hand"}}}})");
    Step();
    const auto& seat = *root.FindChild("Seat");
    // The x is 10 + 1 = 11. Turned by 90 degrees and scaled by 2, the hand's 64 lies along y: 64 +
    // 128 = 192, and 64 skeleton units make one world unit, hence 3.
    EXPECT_LT(glm::distance(seat.WorldPosition(), Vec2(11, 3)), 1e-4f);
    EXPECT_NEAR(seat.rotation, 90, 1e-3f);
    EXPECT_NEAR(seat.scale.x, 2, 1e-4f);
}

TEST_F(AnimationTest, MistakesNameTheirFileAndPlace) {
    WriteAsset("skeletons/bad.json",
               R"({"bones": {"root": {}}, "slots": {"a": {"bone": "root", "sprite": "no/such"}}})");
    EXPECT_THAT([&] { Make(R"({"Skeleton": {"skeleton": "bad"}})"); },
                ThrowsMessage<ContentError>(testing::ContainsRegex("skeletons/bad.json.*/slots/a.*no/such")));
    EXPECT_THAT([&] { MakeFigure().SetAnimation(0, "dance", true); }, ThrowsMessage<ContentError>(HasSubstr("dance")));
}

TEST_F(AnimationTest, EverySkeletonOfTheGameLoads) {
    for (const auto& name : Assets::List("skeletons")) {
        EXPECT_NO_THROW(Make(R"({"Skeleton": {"skeleton": ")" + name + "\"}}"));
    }
}

TEST_F(AnimationTest, AnAnimatorKeysItsTreeRaisesEventsAndMovesOn) {
    auto& root = Make(R"({"children": {"Card": {"active": false, "SpriteRenderer": {}}}, "Animator": {
        "defaultState": "idle", "triggers": {"default": "show"}, "states": {"idle": {}, "show": {
            "duration": 1, "next": "idle", "events": [[1, "Completed"]],
            "objects": {"Card": {"active": [[0, true]], "alpha": [[0, 0], [1, 1]], "x": [[0, 4], [1, 8]]}}}}}})");
    auto& animator = root.Require<Animator>();
    const auto& card = *root.FindChild("Card");
    Listen(animator.OnEvent());

    animator.SetTrigger("default");
    // The key at time 0 applies within SetTrigger itself, before any step.
    EXPECT_TRUE(card.IsActive());
    RunFor(0.5f);
    EXPECT_NEAR(card.Require<Drawable>().color.a, 0.5f, 0.02f);
    RunFor(1);
    // The state idle keys nothing, so the card stays where show left it.
    EXPECT_EQ(card.position.x, 8);
    EXPECT_THAT(heard, ElementsAre("Completed"));
    EXPECT_EQ(animator.State(), "idle");

    // Completed falls at the very end of show, where the animator would move on to idle. The
    // handler's Play must win over that.
    bag += animator.OnEvent().Subscribe([&](const std::string&) { animator.Play("show"); });
    animator.Play("show");
    RunFor(1.5f);
    EXPECT_EQ(animator.State(), "show");
}

}  // namespace
