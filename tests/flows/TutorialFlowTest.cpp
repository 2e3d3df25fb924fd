/*
 * Plays the tutorials as an obedient player would and compares the events they raise with the
 * expected order. The fixture logs starts, steps and completions as strings, Obey makes one move
 * according to the uppermost menu, and PlayUntil repeats it until a condition or an event is met.
 * The tests then disturb this play with restarts, quits, early taps and double taps. The log keeps
 * growing across runs and restarts, so a test clears it before the part it wants to judge.
 */
#include <fmt/ranges.h>

#include "core/app/AppEvents.h"
#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "core/progression/Inventory.h"
#include "core/progression/LootboxGiver.h"
#include "engine/platform/Input.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/VehicleController.h"
#include "playtest/Saves.h"
#include "support/FlowTest.h"
#include "tutorials/overlays/BackToHomeTutorialMenu.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;
using namespace Playtest;
using testing::Contains;
using testing::ElementsAre;

namespace {

/// Every tutorial of the chain, in order, with the number of its steps.
const std::vector<std::pair<std::string, int>> Chain{
    {"NormalLaunchTutorial", 1}, {"CriticalLaunchTutorial", 1}, {"JumpTutorial", 2},   {"SoldierTutorial", 2},
    {"WardrobeTutorial", 1},     {"AirdropTutorial", 0},        {"CastleTutorial", 0}, {"SpringBootsTutorial", 1}};

// For "JumpTutorial" with 2 steps this gives "JumpTutorial start", "JumpTutorial 1", "JumpTutorial
// 2" and "JumpTutorial complete". With 0 steps just the start and the completion remain.
std::vector<std::string> EventsOf(const std::string& id, int steps) {
    std::vector<std::string> events{id + " start"};
    for (int step = 1; step <= steps; ++step) events.push_back(fmt::format("{} {}", id, step));
    events.push_back(id + " complete");
    return events;
}

class TutorialFlow : public FlowTest {
protected:
    // The strings built here must match those of EventsOf to the letter, since the tests compare
    // the two lists directly.
    TutorialFlow() {
        listeners += AppEvents::onTutorialStartE.Subscribe([this](auto id) { events.push_back(id + " start"); });
        listeners += AppEvents::onTutorialStepE.Subscribe(
            [this](auto id, int step) { events.push_back(fmt::format("{} {}", id, step)); });
        listeners += AppEvents::onTutorialCompletedE.Subscribe([this](auto id) { events.push_back(id + " complete"); });
    }

    void StartAt(const std::string& id) { Start(Veteran{.nextTutorial = id}); }

    // The last menu in the list is the uppermost. With no menu open the result is an empty string,
    // so callers can compare it without a check of their own.
    static std::string TopMenu() { return SeeMenus().empty() ? "" : SeeMenus().back(); }
    // False while there is no hero, so it can be polled in menus and during loading too.
    static bool Rides(const std::string& vehicle) { return SeeHero() && SeeHero()->vehicle == vehicle; }

    /// One move of a player who does what the screen asks, and nothing else.
    void Obey() {
        // On the launcher this waits for the wanted zone and taps, and in flight it just lets time
        // pass. A prompt can cover the HUD during the wait, so the menu is checked again before
        // the tap; otherwise the tap would answer the prompt instead.
        if (TopMenu() == "GameplayHUDMenu") {
            if (Rides("Launcher")) {
                // With a perfect-launch booster the bar stands still.
                game->StepUntil([&] { return SeeHero()->zone == launchZone || TopMenu() != "GameplayHUDMenu"; }, 3);
                if (TopMenu() == "GameplayHUDMenu") game->Tap({600, 400});
            }
        } else if (TopMenu().find("Tutorial") != std::string::npos) {
            // A tutorial screen may offer one button at most, as the player must not have to
            // guess. With none, the code falls through to the step at the end and the screen gets
            // time to go on.
            const auto buttons = SeeButtons();
            EXPECT_LE(buttons.size(), 1) << "under " << TopMenu();
            if (!buttons.empty()) return game->Tap(buttons.front().center);
        } else {
            // The first button that can be tapped wins, so the order matters: where both "Close"
            // and "Play" are offered, "Close" is taken.
            for (const char* button : {"Accept", "Confirm", "TapArea", "Open", "Continue", "Close", "Home", "Play"}) {
                if (game->TapButton(button)) return;
            }
        }
        game->Step(2);
    }

    void PlayUntil(const std::function<bool()>& condition, double seconds = 60) {
        // The end is fixed once, when the loop begins, and the condition is tested before each
        // move, so nothing is played if it already holds. The Await behind the loop gets no time
        // of its own and just reports a condition that was not met.
        for (const double end = Time::RealTime() + seconds; !condition() && Time::RealTime() < end;) Obey();
        Await("the tutorial to go on", condition, 0);
    }

    // The whole log is searched, so an event from an earlier run satisfies this at once. Clear the
    // log first when a repetition is meant.
    void PlayUntil(const std::string& event, double seconds = 60) {
        PlayUntil([&] { return std::ranges::count(events, event) > 0; }, seconds);
    }

    void PlayToMenu(const std::string& menu) {
        PlayUntil([&] { return TopMenu() == menu; });
    }

    /// Takes the boots as a hit on their owner does, so that a test need not wait for one to turn up.
    void TakeBoots() {
        // Plays through the launch and its prompts until he flies in the default vehicle above a
        // height of 3.5.
        PlayUntil([] { return Rides("DefaultVehicle") && SeeHero()->position.y > 3.5f; });
        World::Find<Player>()->vehicleController->TrySwitchVehicle({VehicleType::SpringBoots, 1});
        // The direct switch goes past the collision that normally raises this event, so it is
        // raised by hand.
        GameEvents::OnHitVehicle(VehicleType::SpringBoots);
    }

    void QuitRun() {
        game->Back();
        Press("PauseMenu/Panel/Home");
        // Waits for both menus to close, so that the caller's next look falls on the new scene and
        // not on the one being left.
        Await("the next scene", [&] { return !IsOpen("PauseMenu") && !IsOpen("LoadingMenu"); });
    }

    // The zone from which Obey launches. One test uses this member as its loop variable to try
    // zones 0 to 3.
    int launchZone = 3;
    std::vector<std::string> events;
    // Declared after events and therefore destroyed before it, so the list outlives the holder of
    // the callbacks that write to it.
    Bag listeners;
};

TEST_F(TutorialFlow, ANewPlayerIsLedThroughTheWholeChain) {
    Start();
    // The way is split into three waits, so a failure tells roughly how far the player came.
    PlayUntil("NormalLaunchTutorial 1", 20);
    PlayUntil("WardrobeTutorial start", 130);
    PlayUntil("SpringBootsTutorial complete", 600);

    std::vector<std::string> expected;
    for (const auto& [id, steps] : Chain) std::ranges::copy(EventsOf(id, steps), std::back_inserter(expected));
    // The complete log is compared, so a repeated, missing or misplaced event anywhere in the
    // chain fails the test.
    EXPECT_EQ(events, expected);

    const auto& pair = Blackboard::underpants().front();
    EXPECT_EQ(pair.modifiers[int(UnderpantsAttribute::throwPwr)].level.Value(), 1);
    EXPECT_EQ(pair.modifiers[int(UnderpantsAttribute::slowResist)].level.Value(), 1);
}

class TutorialInterrupted : public TutorialFlow, public testing::WithParamInterface<std::pair<std::string, int>> {};

TEST_P(TutorialInterrupted, ByARestartAtEachStepItBeginsAgain) {
    const auto [id, steps] = GetParam();
    StartAt(id);
    // Each pass starts from a restart and plays one event further than the pass before. For a
    // tutorial with one step the passes end at the start, at step 1 and at the completion. The
    // last pass therefore leaves the full list in the log.
    for (const auto& event : EventsOf(id, steps)) {
        events.clear();
        // This tutorial needs a ride on the boots, and a restart ends the ride, so each pass hands
        // them out again.
        if (id == "SpringBootsTutorial") TakeBoots();
        PlayUntil(event);
        EXPECT_EQ(events.front(), id + " start");
        game->Restart();
    }
    EXPECT_EQ(events, EventsOf(id, steps));

    // The parameter comes from Chain itself, so it is always found. The last tutorial has no
    // successor, and the wait is skipped for it.
    const auto next = std::ranges::find(Chain, GetParam()) + 1;
    if (next != Chain.end()) PlayUntil(next->first + " start", 600);
}

INSTANTIATE_TEST_SUITE_P(Chain, TutorialInterrupted, testing::ValuesIn(Chain),
                         [](const auto& info) { return info.param.first; });

TEST_F(TutorialFlow, QuittingARunWhereverItCanBePausedBeginsItsTutorialAgain) {
    const auto soldierIsWithin = [](float distance) {
        return [distance] { return SeeEnemies().front().position.x - SeeHero()->position.x < distance; };
    };
    const auto isInRun = [] { return TopMenu() == "GameplayHUDMenu"; };

    StartAt("JumpTutorial");
    PlayUntil("JumpTutorial 2");
    // Step 2 can leave a prompt on the screen. Playing on to the HUD makes sure that back opens
    // the pause menu.
    PlayUntil(isInRun);
    events.clear();
    QuitRun();
    PlayUntil("JumpTutorial complete");
    EXPECT_EQ(events, EventsOf("JumpTutorial", 2));

    // On the launcher, in flight, and between the soldier's trigger and the explanation.
    PlayUntil(isInRun);
    for (const float distance : {100.f, 20.f, 6.f}) {
        PlayUntil(soldierIsWithin(distance));
        // The distance may be reached while an explanation is already up, and then the run could
        // not be paused at this point.
        ASSERT_TRUE(isInRun()) << distance;
        // Clearing before each quit leaves just the events since the last one, which must form one
        // complete tutorial.
        events.clear();
        QuitRun();
    }
    PlayUntil("SoldierTutorial complete");
    EXPECT_EQ(events, EventsOf("SoldierTutorial", 2));
    QuitRun();
    PlayUntil("WardrobeTutorial complete");
}

TEST_F(TutorialFlow, OnlyThePromptLaunchesAndItDoesSoFromTheZoneBeingTaught) {
    StartAt("NormalLaunchTutorial");
    for (const int zone : {2, 3, 3}) {
        PlayUntil([] { return TopMenu() == "GameplayHUDMenu" && Rides("Launcher"); });
        // A tap and a back before the prompt must neither launch him nor open the pause menu, as
        // the prompt still has to appear afterwards.
        game->Tap({600, 400});
        game->Back();
        AwaitMenu("TutorialPromptClickMenu");
        game->Back();
        game->RunFor(3);
        game->Tap({1270, 710});
        Await("the launch", [] { return Rides("DefaultVehicle"); });
        EXPECT_EQ(SeeHero()->zone, zone);

        // The same two inputs right after the launch must not spend a jump charge or pause the
        // run.
        game->Tap({600, 400});
        game->Back();
        EXPECT_EQ(SeeHero()->charges, Blackboard::activeUnderpants().jumpCharge());
        EXPECT_EQ(TopMenu(), "GameplayHUDMenu");
    }
}

TEST_F(TutorialFlow, APerfectLaunchBoosterDoesNotHoldUpTheLaunch) {
    StartAt("NormalLaunchTutorial");
    game->Step();
    Blackboard::Inventory().AddBooster(BoosterType::PerfectLaunch, 3);
    PlayUntil("JumpTutorial complete", 180);
    // The launch must also use the booster up, not merely get past the bar.
    EXPECT_FALSE(Blackboard::Inventory().HasBooster(BoosterType::PerfectLaunch));
}

TEST_F(TutorialFlow, OnlyTheFirstLandingAndTheFirstTapOnTheJumpPromptCount) {
    StartAt("JumpTutorial");
    PlayUntil("JumpTutorial 1");
    Await("the throw", [] { return Rides("DefaultVehicle"); });
    game->RunFor(1);
    ASSERT_EQ(TopMenu(), "GameplayHUDMenu");

    // Two landings, each over before a frame could see it.
    auto& isGrounded = World::Find<Player>()->vehicleController->defaultVehicleControl->isGrounded;
    for (int landing = 0; landing < 2; ++landing) {
        // The flag is back at false before the next frame, so code that polls it would miss the
        // landing. Only a subscriber to its changes notices.
        for (const bool value : {false, true, false}) isGrounded.Set(value);
        game->RunFor(0.1);
    }
    AwaitMenu("JumpTutorialMenu", 0.2);

    PlayToMenu("TutorialPromptClickMenu");
    game->Tap({600, 400});
    // The second tap follows at once and must not reach the jump control behind the closing
    // prompt, or two charges would be gone.
    game->Tap({600, 400});
    game->RunFor(0.3);
    EXPECT_EQ(TopMenu(), "GameplayHUDMenu");
    EXPECT_EQ(SeeHero()->charges, Blackboard::activeUnderpants().jumpCharge() - 1);
}

TEST_F(TutorialFlow, FromEveryLaunchThePromptedJumpClearsTheSoldierAndCostsOneCharge) {
    for (launchZone = 0; launchZone < 4; ++launchZone) {
        SCOPED_TRACE(launchZone);
        StartAt("SoldierTutorial");
        PlayToMenu("SoldierTutorialMenu");
        EXPECT_FALSE(CanPress("Okay"));
        PlayToMenu("TutorialPromptClickMenu");
        // Empties the sound record, so that the search for "metalHit" below covers the time from
        // the jump onwards.
        game->TakeSounds();
        game->Tap({600, 400});
        game->Tap({600, 400});
        game->RunFor(0.3);
        EXPECT_EQ(SeeHero()->charges, Blackboard::activeUnderpants().jumpCharge() - 1);
        game->RunFor(1.5);
        EXPECT_THAT(game->TakeSounds(), testing::Not(Contains("metalHit")));
        EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(TutorialFlow, TheBootsTutorialWaitsForARunThatItSawStartAndForARideThatLands) {
    StartAt("JumpTutorial");
    PlayUntil("JumpTutorial 1");
    // The tutorial is unlocked in the middle of a run, so the ride that follows belongs to a run
    // whose start it did not see.
    Blackboard::Unlockables().UnlockTutorial("SpringBootsTutorial");
    TakeBoots();
    game->RunFor(3);
    EXPECT_THAT(events, testing::Not(Contains("SpringBootsTutorial start")));

    StartAt("SpringBootsTutorial");
    events.clear();
    TakeBoots();
    // Ends the first ride by a change of vehicle instead of a landing. The second ride below is
    // ended by quitting, and the third is left to land.
    World::Find<Player>()->vehicleController->SwitchVehicleToDefault();
    game->RunFor(1);
    QuitRun();
    TakeBoots();
    QuitRun();
    EXPECT_THAT(events, testing::IsEmpty());

    TakeBoots();
    PlayUntil("SpringBootsTutorial complete");
    EXPECT_EQ(events, EventsOf("SpringBootsTutorial", 1));
}

TEST_F(TutorialFlow, AControlThatCannotBeUsedIsPassedOver) {
    StartAt("WardrobeTutorial");
    game->Step();
    Blackboard::LootboxGiver().OpenTutorialAirdrop();
    PlayToMenu("TutorialWardrobeUpgradeMenu");
    // Without coins the upgrade button of the open menu cannot be used, and the tutorial must go
    // on without the purchase.
    Blackboard::Inventory().coins.Set(0);
    PlayUntil("CastleTutorial complete", 120);
    Press("Play");
}

TEST_F(TutorialFlow, ADoubleTapBuysOneUpgrade) {
    StartAt("WardrobeTutorial");
    PlayUntil([&] { return CanPress("Upgrade"); });
    // The position is kept, because the list of buttons may have changed after the first tap. Both
    // taps must land on the same spot.
    const Vec2 button = SeeButtons().front().center;
    game->Tap(button);
    game->Tap(button);
    EXPECT_EQ(Blackboard::underpants().front().modifiers.front().level.Value(), 1);
}

TEST_F(TutorialFlow, TheSampleTutorialAndTheHomePointerWork) {
    Start(Veteran{});
    EnterMainMenu();
    Blackboard::Unlockables().UnlockTutorial("DummyTutorial");
    game->Step();
    Input::Feed(Key::A);
    Press("Okay");
    // This tutorial logs its completion alone, unlike those of the chain.
    EXPECT_THAT(events, ElementsAre("DummyTutorial complete"));

    PlayToMenu("ResultMenu");
    UI::BackToHomeTutorialMenu::Open();
    Press("Home");
    EXPECT_FALSE(IsOpen("BackToHomeTutorialMenu"));
}

}  // namespace
