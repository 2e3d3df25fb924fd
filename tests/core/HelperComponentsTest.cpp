/*
 * Builds small object trees from JSON and runs the helper components on them for short stretches
 * of time: buttons, typewriter text, a parallax strip, clocks and animation events. Effects are
 * read from the objects themselves or from the list of sounds played. Touches go in through Input
 * at the middle of the screen, so the widget under test has to lie there.
 */
#include "core/framework/AnimationEventListener.h"
#include "core/framework/ButtonExtension.h"
#include "core/framework/RunningText.h"
#include "core/framework/TweenUtility.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "support/CoreTest.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;
using testing::ElementsAre;

namespace {

class HelperComponentsTest : public CoreTest {
protected:
    /// In the middle of the screen.
    void Finger(TouchPhase phase) {
        Input::Feed(Touch{0, Canvas::ToScreen().Apply({0, 0}), phase});
        // Gives the press or release time to show in the button's scale before the test looks at
        // it.
        RunFor(0.2f);
    }
};

TEST_F(HelperComponentsTest, AGatedButtonWakesAtItsNextEnabling) {
    StartCore();
    auto& canvas = Make(R"({"Canvas": {}, "children": {"Button": {
        "Rect": {"size": 100}, "ButtonWithInsideSprite": {}, "children": {"Icon": {}},
        "ButtonExtension": {"button": ".", "unlockedByFeature": "Airdrop"}}}})");
    auto& button = *canvas.FindChild("Button");
    // The unlock arrives while the button is enabled and must not wake it yet: the press leaves
    // the scale at 1 and the icon hidden. Only switching the canvas off and on applies it.
    Blackboard::Unlockables().UnlockFeature(GameFeature::Airdrop);
    Finger(TouchPhase::Began);
    EXPECT_EQ(button.scale.x, 1);
    EXPECT_FALSE(button.FindChild("Icon")->IsActive());
    Finger(TouchPhase::Ended);

    canvas.SetActive(false);
    canvas.SetActive(true);
    EXPECT_TRUE(button.FindChild("Icon")->IsActive());
    Finger(TouchPhase::Began);
    EXPECT_FLOAT_EQ(button.scale.x, 0.9f);
    Finger(TouchPhase::Ended);
    RunFor(1);
    EXPECT_FLOAT_EQ(button.scale.x, 1);
    // Two presses but one sound, as the press on the locked button stays silent.
    EXPECT_THAT(Global<Audio>().TakePlayed(), ElementsAre("buttonTap"));
}

TEST_F(HelperComponentsTest, AClickThatDestroysItsMenuIsStillHeard) {
    auto& menu = Make(R"({"Canvas": {}, "Button": {}})");
    // Subscribed before ButtonExtension is added, so the menu is already being destroyed when the
    // extension hears of the click.
    const auto closing = menu.Require<Button>().onClick.Subscribe([&] { menu.Destroy(); });
    menu.Add<ButtonExtension>();
    Finger(TouchPhase::Began);
    Finger(TouchPhase::Ended);
    EXPECT_THAT(Global<Audio>().TakePlayed(), ElementsAre("buttonTap"));
}

TEST_F(HelperComponentsTest, TheTypewriterRunsOnRealTimeAndLoops) {
    // Stops game time, so whatever moves below runs on real time.
    Time::SetScale(0);
    auto& once = Make(R"({"Text": {"text": "0123456789"}, "RunningText": {"text": ".", "isAutoRun": false}})");
    auto& looping = Make(R"({"Text": {"text": "01"}, "RunningText": {"text": ".", "isLooping": true}})");
    int completions = 0;
    // The second Run replaces the first, which is why only one completion is counted.
    for (int i = 0; i < 2; ++i) once.Require<RunningText>().Run([&] { ++completions; });
    RunFor(0.4f);
    // About a tenth of a second per character; the range allows for the length of a frame.
    EXPECT_THAT(once.Require<Text>().maxVisibleCharacters, testing::AnyOf(3, 4));
    RunFor(2);
    EXPECT_EQ(completions, 1);
    // The full text stays up for a while before the loop starts over at 0 characters.
    EXPECT_GE(looping.Require<Text>().maxVisibleCharacters, 2);
    RunFor(0.3f);
    EXPECT_EQ(looping.Require<Text>().maxVisibleCharacters, 0);
}

TEST_F(HelperComponentsTest, TheStripMovesAPictureOnceItHasLeftTheView) {
    auto& camera = Make(R"({"tag": "Far", "Camera": {"size": [16, 9]}})");
    auto& strip = Make(R"({"tag": "Far", "ParallaxFollow": {"sprites": ["A", "B", "C"]}, "children": {
        "A": {"SpriteRenderer": {"size": 10}}, "B": {"SpriteRenderer": {"size": 10}},
        "C": {"SpriteRenderer": {"size": 10}}}})");
    const auto placesWithCameraAt = [&](float x) {
        camera.position.x = x;
        Step(2);
        std::vector<float> places;
        for (const auto* picture : strip.Children()) places.push_back(picture->position.x);
        return places;
    };
    // The camera shows 8 units to each side and a picture reaches 5 from its centre. At 12.9 the
    // view begins at 4.9, so A, which ends at 5, is still in sight.
    EXPECT_THAT(placesWithCameraAt(12.9f), ElementsAre(0, 10, 20));
    // At 23.1 the view begins at 15.1, past the ends of A (5) and B (15). Both move on by the
    // strip's full width of 3 * 10, while C, which ends at 25, stays.
    EXPECT_THAT(placesWithCameraAt(23.1f), ElementsAre(30, 40, 20));
}

TEST_F(HelperComponentsTest, SkeletonsAndTweensStopWithTheirClock) {
    auto& figure = Make(R"({"Clock": {"name": "test"}, "Timeline": {"clock": "test"},
        "Skeleton": {"skeleton": "hero"}, "SkeletonTimeObserver": {}})");
    TweenUtility::SetUpdate(TweenX(figure, 5, 0.1f), figure.Get<Timeline>());
    // The paused pass has to come first: the tween would otherwise be finished and could not show
    // that it waits.
    for (const bool isPaused : {true, false}) {
        figure.Require<Clock>().paused = isPaused;
        RunFor(0.2f);
        EXPECT_EQ(figure.Require<Skeleton>().timeScale, isPaused ? 0 : 1);
        EXPECT_EQ(figure.position.x, isPaused ? 0 : 5);
    }
}

TEST_F(HelperComponentsTest, AnimationEventsReachCode) {
    auto& splash = Make(R"({"AnimationEventListener": {}, "Animator": {"defaultState": "intro", "states": {
        "intro": {"duration": 0.2, "events": [[0.1, "WhiteScreen"], [0.15, "other"], [0.2, "Completed"]]}}}})");
    std::vector<AnimationEventType> seen;
    const auto watch = splash.Require<AnimationEventListener>().onRaiseEventE.Subscribe(
        [&](AnimationEventType type) { seen.push_back(type); });
    RunFor(0.3f);
    // "other" matches no event type and is passed over, while the event at 0.2, the very end of
    // the state, still arrives.
    EXPECT_THAT(seen, ElementsAre(AnimationEventType::WhiteScreen, AnimationEventType::Completed));
}

}  // namespace
