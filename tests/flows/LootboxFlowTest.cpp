/*
 * Plays through the airdrops, adverts and loot boxes of the real game and checks boxes, countdowns
 * and reports. Each test begins in the main menu of a returning player, and the helpers press
 * through whole menus from there. Waiting times are tested by moving the game's clock, mostly
 * while it is out of focus, instead of playing them out.
 */
#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "support/FlowTest.h"
#include "ui/lootbox/LootboxMenu.h"
#include "ui/lootbox/LootboxOfferMenu.h"

using namespace Playtest;
using namespace Orrikel::Vrom;
using testing::ElementsAre;

namespace {

class LootboxFlow : public FlowTest {
protected:
    void SetUp() override {
        Start(Veteran{});
        EnterMainMenu();
    }

    /// Goes through the boxes on the screen, and counts them.
    int OpenBoxes() {
        AwaitMenu("LootboxMenu");
        int boxes = 0;
        // The menu stays open as long as another box follows. Going back in the middle of an
        // opening must not close it, as Continue is still pressed afterwards.
        for (; IsOpen("LootboxMenu"); ++boxes) {
            Press("LootboxMenu/Open");
            game->Back();
            game->Tap({640, 360});
            Press("LootboxMenu/Continue");
        }
        return boxes;
    }

    void WatchTheAdvert() {
        Press("Watch");
        game->RunFor(6);
        game->TapButton("HouseAdvert/Close");
    }

    // Closing early brings up a question that has to be confirmed, which an advert watched for 6
    // seconds does not.
    void CloseTheAdvertEarly() {
        Press("Watch");
        Press("HouseAdvert/Close");
        Press("NotificationMenu/Panel/Confirm");
    }
};

TEST_F(LootboxFlow, APlainAirdropGivesOneBoxAndCountsDownAcrossFocusLoss) {
    Press("OpenAirdrop");
    // Going back does not leave this offer: its Open button is pressed next.
    game->Back();
    Press("AirdropOfferMenu/Panel/Open");
    EXPECT_EQ(OpenBoxes(), 1);
    EXPECT_FALSE(CanPress("OpenAirdrop"));
    // The last digit is left off, so any second from 50 to 59 will do.
    EXPECT_TRUE(Shows("01:59:5"));

    game->SetFocus(false);
    game->MoveClock(3600);
    game->SetFocus(true);
    game->RunFor(10.1);
    EXPECT_TRUE(Shows("00:59:47"));

    game->SetFocus(false);
    // From 00:59:47, which is 3587 seconds, 3580 are taken away. About 7 remain, so the button
    // must come back within the 9 allowed.
    game->MoveClock(3580);
    game->SetFocus(true);
    EXPECT_FALSE(CanPress("OpenAirdrop"));
    Await(
        "the next airdrop", [&] { return CanPress("OpenAirdrop"); }, 9);
}

TEST_F(LootboxFlow, AClockPutRightNeverMakesAWaitLongerThanItsCooldown) {
    Press("OpenAirdrop");
    game->Back();
    Press("AirdropOfferMenu/Panel/Open");
    OpenBoxes();
    // This starts the carrier's own wait, which is checked beside that of the airdrop.
    GameEvents::OnHitLootbox();

    // The date was three years and five hours ahead when the airdrop was opened and the carrier caught.
    game->MoveClock(-(3 * 365 * 24 + 5) * 3600.0);
    game->RunFor(2.1);
    EXPECT_TRUE(Shows("01:59:5"));
    EXPECT_FALSE(Blackboard::LootboxGiver().IsLootboxCarrierReady());
    // With the menu open all the while, the countdown counts by itself; it reads the giver again with the focus.
    game->MoveClock(3600);
    game->RunFor(1.1);
    EXPECT_TRUE(Shows("01:59:5"));
    game->SetFocus(false);
    game->SetFocus(true);
    EXPECT_TRUE(Shows("00:59:5"));

    // Less than an hour was left, so another 3600 seconds end both waits.
    game->Restart(3600);
    EnterMainMenu();
    EXPECT_TRUE(CanPress("OpenAirdrop"));
    EXPECT_TRUE(Blackboard::LootboxGiver().IsLootboxCarrierReady());
}

TEST_F(LootboxFlow, BeforeTheOfferIsUnlockedTheAirdropOpensAtOnceAndReturnsSooner) {
    // SetUp has already started a game, so this one replaces it with a player who has yet to reach
    // the airdrop tutorial.
    game->Restart(0, Veteran{.nextTutorial = "AirdropTutorial"});
    EnterMainMenu();
    Press("OpenAirdrop");
    EXPECT_EQ(OpenBoxes(), 1);
    EXPECT_TRUE(Shows("00:02:5"));
}

TEST_F(LootboxFlow, RestartingTheCountdownEndsTheEarlierOne) {
    Blackboard::LootboxGiver().OpenAirdrop(false);
    // The half second puts the two countdowns out of step. After 10.1 of the three minutes 169.9
    // seconds remain, shown as 2:50.
    game->RunFor(0.5);
    Blackboard::LootboxGiver().OpenTutorialAirdrop();
    game->RunFor(10.1);
    EXPECT_TRUE(Shows("00:02:50"));
}

TEST_F(LootboxFlow, OnlyAnAdvertWatchedToItsEndTriplesTheAirdrop) {
    Press("OpenAirdrop");
    CloseTheAdvertEarly();
    EXPECT_THAT(SeeMenus(), ElementsAre("MainMenu"));
    EXPECT_EQ(Blackboard::Inventory().coins.Value(), 0);

    Press("OpenAirdrop");
    WatchTheAdvert();
    EXPECT_EQ(OpenBoxes(), 3);
    EXPECT_THAT(SeeMenus(), ElementsAre("MainMenu"));
}

TEST_F(LootboxFlow, TheCarriersBoxReportsOnceWhenDeclinedOrSeen) {
    int reports = 0;
    UI::LootboxOfferMenu::Open([&] { ++reports; });
    game->Back();
    EXPECT_EQ(reports, 1);

    UI::LootboxOfferMenu::Open([&] { ++reports; });
    // The offer survives an advert closed early, so Watch can be pressed again without a report in
    // between.
    CloseTheAdvertEarly();
    WatchTheAdvert();
    AwaitMenu("LootboxMenu");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(OpenBoxes(), 1);
    EXPECT_EQ(reports, 2);
    EXPECT_THAT(SeeMenus(), ElementsAre("MainMenu"));
}

TEST_F(LootboxFlow, ABoxShowsAsManyCardsAsItHasRewards) {
    UI::LootboxMenu::Open(
        {{{"Coins_Medium", LootboxRewardType::Coins, 1234}, {"Booster_Revive", LootboxRewardType::Booster, 1}}});
    Press("LootboxMenu/Open");
    // Sounds made up to here are thrown away, so the two counted below belong to the two cards.
    game->TakeSounds();
    Await("the prompt", [&] { return CanPress("Continue"); });
    EXPECT_THAT(game->TakeSounds(), ElementsAre("swoosh", "swoosh"));
    // A single booster shows no amount, so the coins give the only number.
    EXPECT_THAT(SeeTexts(), ElementsAre("1234", "Tap to continue"));
}

}  // namespace
