/*
 * Drives the game from its first screen to the main menu or the first tutorial with presses, taps
 * and the back button, and judges it by what the screen shows. A plain Start is a new player who
 * must answer the consent question, while Start with a Veteran begins from a save that is past it.
 * Restart keeps what was saved, so the later tests can check which answers and which progress
 * survive a relaunch.
 */
#include "core/app/Blackboard.h"
#include "core/persistence/Persistence.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTree.h"
#include "support/FlowTest.h"

using namespace Playtest;
using namespace Orrikel::Vrom;
using testing::ElementsAre;

namespace {

using StartupFlow = FlowTest;

TEST_F(StartupFlow, AFirstStartLeadsThroughConsentTitleAndDisclaimerToTheFirstTutorial) {
    Start();
    // Back must not dismiss the consent question. SeeMenus lists the uppermost menu last, so the
    // splash screen still has to cover the title.
    game->Back();
    EXPECT_THAT(SeeMenus(), ElementsAre("TitleScreenMenu", "SplashScreenMenu"));
    Press("Accept");

    Await("the real load's share", [&] { return Shows("30%"); });
    // Neither back nor a tap during loading may skip ahead: the disclaimer still has to come up
    // afterwards.
    game->Back();
    game->Tap({640, 360});
    AwaitMenu("DisclaimerMenu");
    game->RunFor(1);
    EXPECT_TRUE(Shows("100%"));
    // The load is complete here, yet the tap area stays blocked while the disclaimer is open.
    EXPECT_FALSE(CanPress("TapArea"));
    EXPECT_TRUE(Shows("still growing"));

    game->Back();
    EXPECT_THAT(SeeMenus(), ElementsAre("TitleScreenMenu"));
    // Waiting alone must not leave the startup scene. The tap that follows does.
    game->RunFor(5);
    EXPECT_EQ(See().scene, "Startup");
    Press("TapArea");
    Await("the first tutorial", [] { return See().scene == "NormalLaunchTutorial"; });
}

// The words themselves fade out and back, linearly, in half a second each way, and nothing steady covers them.
TEST_F(StartupFlow, TheTitlePromptIsOneTextThatFadesOutAndBack) {
    Start(Veteran{});
    Await("the prompt", [&] { return CanPress("TapArea"); });
    std::vector<float> alphas;
    // At 60 frames a second, the 120 steps last two seconds, which is two full rounds of fading
    // out and back.
    for (int frame = 0; frame <= 120; ++frame) {
        std::vector<float> prompts;
        for (const auto& widget : Engine::VisibleWidgets()) {
            const auto* text = widget.object->Get<Engine::Text>();
            // The text's own alpha is multiplied by the widget's tint, so a fade is measured
            // wherever it is applied.
            if (text && text->Content() == "TAP TO PLAY") prompts.push_back(text->color.a * widget.tint.a);
        }
        ASSERT_THAT(prompts, testing::SizeIs(1));
        alphas.push_back(prompts[0]);
        // See leaves out a text that has faded to zero, so the expected count follows the measured
        // alpha.
        EXPECT_EQ(std::ranges::count(See().texts, "TAP TO PLAY"), prompts[0] > 0 ? 1 : 0);
        game->Step();
    }
    EXPECT_LT(std::ranges::min(alphas), 0.04f);
    EXPECT_GT(std::ranges::max(alphas), 0.96f);
    // This gives 1/30, about 0.033 a frame. A sample can miss the exact end of a fade by part of
    // such a step, which is why the limits above are 0.04 and 0.96.
    constexpr float PerFrame = 1 / (0.5f * 60);
    for (std::size_t i = 1; i < alphas.size(); ++i) {
        const float change = std::abs(alphas[i] - alphas[i - 1]);
        // The fade may reverse between two frames near either end, and the change is then smaller
        // than a step. Going from 0.02 down to 0 and up again to 0.013 uses a whole step but
        // changes the alpha by just 0.007.
        const bool turns = alphas[i] < PerFrame || alphas[i] > 1 - PerFrame || alphas[i - 1] < PerFrame ||
                           alphas[i - 1] > 1 - PerFrame;
        if (!turns) {
            EXPECT_NEAR(change, PerFrame, 0.002f) << "frame " << i;
        }
    }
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
    // The 12345.6 coins are shown rounded to a whole number and with a thousands separator.
    EXPECT_TRUE(Shows("12,346"));
    EXPECT_THAT(game->TakeSounds(), testing::Contains("bgm_menu"));

    // The callback rewrites the saved progress with an old version number, so that the next start
    // finds a save it has to reset.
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
