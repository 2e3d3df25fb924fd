/*
 * Walks through the screens around a run: the opening, the pause, the result and the farewell.
 * Most steps press real buttons or the back key and then look at which menus are open. Screens
 * that normally follow a whole run are opened directly, with callbacks that count how often they
 * are left.
 */
#include "RunUITest.h"
#include "engine/animation/Skeleton.h"
#include "gameplay/hero/Player.h"
#include "ui/runflow/OpeningSequenceMenu.h"
#include "ui/runflow/ResultMenu.h"
#include "ui/runflow/ThankYouMenu.h"

namespace Orrikel::Vrom::UI {
namespace {

using testing::ElementsAre;
using RunScreensTest = RunUITest;

TEST_F(RunScreensTest, TheOpeningCannotBeSkippedAndEndsOnceTheEmpressHasFled) {
    Start(Playtest::Veteran{});
    EnterMainMenu();
    Press("Play");
    AwaitMenu("OpeningSequenceMenu");
    // Neither the back key nor a tap may cut the sequence short; the flight awaited below would
    // not come if they did.
    game->Back();
    game->Tap({640, 400});

    const Ref<Skeleton> empress = OpeningSequenceMenu::Instance()->object->GetInChildren<Skeleton>().at(0);
    Await(
        "her flight", [&] { return empress->Current(0)->Name() == "flee"; }, 5);
    EXPECT_THAT(The<Player>().playerAnim->Current(0)->Name(), testing::StartsWith("angry"));
    // Kept from the moment of the flight, to be read once the run's display is open. For an
    // animation of 1.2 s the time must by then be past 1.15.
    const TrackHandle flight = empress->Current(0);
    AwaitMenu("GameplayHUDMenu", 2);
    EXPECT_GT(flight->TrackTime(), flight->AnimationEnd() - 0.05f);
    EXPECT_THAT(Playtest::SeeMenus(), ElementsAre("GameplayHUDMenu"));
}

TEST_F(RunScreensTest, ThePauseScreenSwitchesTheSoundAndResumes) {
    EnterRun();
    Press("Pause");
    Press("Music");
    EXPECT_FALSE(Blackboard::settings().bgm.Value());
    EXPECT_TRUE(Blackboard::settings().sfx.Value());
    Press("Sounds");
    EXPECT_FALSE(Blackboard::settings().sfx.Value());
    Press("Resume");
    EXPECT_THAT(Playtest::SeeMenus(), ElementsAre("GameplayHUDMenu"));

    // While pausing is disabled the button is gone and the back key opens nothing; enabling it
    // brings the button back.
    GameEvents::DisablePause();
    game->Back();
    EXPECT_FALSE(CanPress("Pause") || IsOpen("PauseMenu"));
    GameEvents::EnablePause();
    Press("Pause");
    Press("Home");
    AwaitMenu("MainMenu");
}

TEST_F(RunScreensTest, TheResultShowsItsBadgeAfterSlidingInAndOnlyForARecord) {
    EnterRun();
    auto& tracker = The<GameplayTracker>();
    int quits = 0, presses = 0;
    const auto listening = ResultMenu::OnHomePressed().Subscribe([&] { ++presses; });
    for (const bool isNewRecord : {false, true}) {
        tracker.distance.Set(1234.6f);
        tracker.isNewRecord = isNewRecord;
        ResultMenu::Open([&] { ++quits; }, tracker);
        // Checked before any frame passes: the badge is absent at first even for a record.
        EXPECT_FALSE(Shows("RECORD"));
        game->RunFor(0.4);
        EXPECT_TRUE(Shows("1,235 M"));
        EXPECT_EQ(Shows("RECORD"), isNewRecord);
        // The first round leaves by the button and the second by the back key. Both ways must run
        // the callback and raise the event, once each.
        isNewRecord ? game->Back() : Press("Home");
        EXPECT_FALSE(IsOpen("ResultMenu"));
    }
    EXPECT_EQ(quits, 2);
    EXPECT_EQ(presses, 2);
}

TEST_F(RunScreensTest, BackDoesNotLeaveTheResultBeforeTheJumpTutorial) {
    Start(Playtest::Veteran{.nextTutorial = "CriticalLaunchTutorial"});
    Press("TapArea");
    AwaitMenu("GameplayHUDMenu");
    // No callback is needed, since this result must stay open.
    ResultMenu::Open({}, The<GameplayTracker>());
    game->Back();
    EXPECT_TRUE(IsOpen("ResultMenu"));
}

TEST_F(RunScreensTest, TheThankYouScreenGoesOnByItsButtonOrTheBackKey) {
    EnterRun();
    int continues = 0;
    ThankYouMenu::Open([&] { ++continues; });
    Press("Continue");
    ThankYouMenu::Open([&] { ++continues; });
    game->Back();
    // One visit ends by the button and one by the back key; a callback that ran twice or not at
    // all would spoil the count.
    EXPECT_EQ(continues, 2);
    EXPECT_THAT(Playtest::SeeMenus(), ElementsAre("GameplayHUDMenu"));
}

}  // namespace
}  // namespace Orrikel::Vrom::UI
