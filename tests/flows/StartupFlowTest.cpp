#include "core/app/Blackboard.h"
#include "core/persistence/Persistence.h"
#include "support/FlowTest.h"

using namespace Playtest;
using namespace Orrikel::Vrom;
using testing::ElementsAre;

namespace {

using StartupFlow = FlowTest;

TEST_F(StartupFlow, AFirstStartLeadsThroughConsentTitleAndDisclaimerToTheFirstTutorial) {
    Start();
    game->Back();
    EXPECT_THAT(SeeMenus(), ElementsAre("TitleScreenMenu", "SplashScreenMenu"));
    Press("Accept");

    Await("the real load's share", [&] { return Shows("30%"); });
    game->Back();
    game->Tap({640, 360});
    AwaitMenu("DisclaimerMenu");
    game->RunFor(1);
    EXPECT_TRUE(Shows("100%"));
    EXPECT_FALSE(CanPress("TapArea"));
    EXPECT_TRUE(Shows("still growing"));

    game->Back();
    EXPECT_THAT(SeeMenus(), ElementsAre("TitleScreenMenu"));
    game->RunFor(5);
    EXPECT_EQ(See().scene, "Startup");
    Press("TapArea");
    Await("the first tutorial", [] { return See().scene == "NormalLaunchTutorial"; });
}

TEST_F(StartupFlow, DecliningQuitsAndIsAskedAgainButAcceptingIsNot) {
    Start();
    Press("Decline");
    Await("the quit", [] { return See().quit; });

    game->Restart();
    Press("Accept");
    AwaitMenu("DisclaimerMenu");

    game->Restart();
    AwaitMenu("DisclaimerMenu");
}

TEST_F(StartupFlow, AReturningPlayerNeedsOneTapUnlessAnUpdateWipedHisSave) {
    Start(Veteran{.coins = 12345.6f});
    EnterMainMenu();
    EXPECT_TRUE(Shows("12,346"));
    EXPECT_THAT(game->TakeSounds(), testing::Contains("bgm_menu"));

    game->Restart(0, [] {
        const auto record = Persistence::Load<PlayerProgressState>("");
        record->version.Set("0.1");
        Persistence::Save(*record, "");
    });
    Await("the apology", [&] { return Shows("had to be reset"); });
    Press("Confirm");
    EXPECT_TRUE(CanPress("TapArea"));
    EXPECT_EQ(Blackboard::Inventory().coins.Value(), 0);
}

}  // namespace
