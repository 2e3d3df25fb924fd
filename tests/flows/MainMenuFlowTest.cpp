/*
 * Drives the main menu by touch in a running game and compares what the screen shows with what the
 * Blackboard holds. All tests but the last begin with StartWith, which seeds the coins and then
 * enters the menu; the last seeds a stored record of its own first. Buttons are pressed by name,
 * the carousel is dragged, and Coins and Equipped read the outcome from the game's state. Where a
 * test is about what is kept, it restarts the game and looks again.
 */
#include <fmt/core.h>

#include "core/app/Blackboard.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/widgets/Text.h"
#include "support/Drawn.h"
#include "support/FlowTest.h"
#include "ui/mainmenu/MainMenu.h"

using namespace Playtest;
using namespace Orrikel::Vrom;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class MainMenuFlow : public FlowTest {
protected:
    void StartWith(float coins) {
        Start(Veteran{.coins = coins});
        EnterMainMenu();
    }

    /// To the next pair for 1, to the one before for -1.
    void Swipe(float direction) {
        // The finger moves against the direction: Swipe(1) drags from x = 532 to 412, to the left,
        // and Swipe(-1) to 652. The half second afterwards gives the carousel time to settle
        // before anything is checked.
        game->Drag({532, 380}, {532 - direction * 120, 380});
        game->RunFor(0.5);
    }

    static float Coins() { return Blackboard::Inventory().coins.Value(); }
    static std::string Equipped() { return Blackboard::activeUnderpants().ID(); }
};

TEST_F(MainMenuFlow, ShowsTheCastleAndPlayStartsARun) {
    StartWith(0);
    EXPECT_TRUE(Shows("Orchard Keep"));
    EXPECT_TRUE(Shows("100.0 %"));
    EXPECT_FALSE(CanPress("Tabs/Shop"));

    auto& progress = Blackboard::GameplayProgress();
    progress.bestDistance.Set(234.6f);
    progress.bossHealth.Set(progress.ActiveCastle().BossHp() / 4);
    // The menu is already open when the progress changes, so its view has to be initialized again
    // before the texts are read. 234.6 is rounded to 235, and a quarter of the boss's full health
    // reads as 25.0 %.
    UI::MainMenu::Instance()->mainMenuView->InitializeProgress();
    EXPECT_TRUE(Shows("235/"));
    EXPECT_TRUE(Shows("25.0 %"));

    Press("Play");
    EXPECT_THAT(SeeMenus(), ElementsAre("MainMenu", "LoadingMenu"));
    // Back during the loading must not call the run off; the scene is awaited all the same.
    game->Back();
    Await("the run", [] { return See().scene == "Gameplay"; });
}

TEST_F(MainMenuFlow, APairIsBoughtOnceAffordableAndStaysEquippedOverARestart) {
    StartWith(0);
    const float price = Blackboard::underpants()[1].price();
    Swipe(1);
    EXPECT_TRUE(Shows("Sweethearts"));
    EXPECT_FALSE(CanPress("Purchase"));
    Engine::World::Find<UI::UnderpantsStatusView>()->purchase->onClick.Emit();  // Not even if a click got through.
    EXPECT_EQ(Equipped(), "Polka");

    // Exactly 5 coins more than the price, so the 5 left below prove that the price was taken
    // once.
    Blackboard::Inventory().Add(Currency::Coins, price + 5);
    Press("Purchase");
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Equipped(), "Hearts");
    EXPECT_TRUE(Shows("Throw power"));

    Swipe(-1);
    EXPECT_EQ(Equipped(), "Polka");
    // The swipe back has put Polka on, as an owned pair is equipped when it comes up. The first
    // press does the same for Hearts; the second goes one further, and Hearts must stay on.
    Press("Next");
    Press("Next");
    EXPECT_EQ(Equipped(), "Hearts");

    game->Restart();
    EnterMainMenu();
    EXPECT_TRUE(Shows("Sweethearts"));
    EXPECT_EQ(Equipped(), "Hearts");
}

TEST_F(MainMenuFlow, TheCarouselEndsAtTheLastPairAndALockedOneCannotBeBought) {
    // A million coins rule out the price as the reason why Purchase cannot be pressed at the end.
    StartWith(1e6f);
    Blackboard::underpants().back().isUnlocked.Set(false);
    for (int i = 0; i < 8; ++i) Swipe(1);
    EXPECT_TRUE(Shows("Cosmic Boxers"));
    EXPECT_TRUE(Shows("Still in the wash"));
    EXPECT_FALSE(CanPress("Purchase"));
    EXPECT_FALSE(CanPress("Next"));
}

TEST_F(MainMenuFlow, UpgradesCostTheirPriceUpToTheMaximum) {
    StartWith(0);
    EXPECT_FALSE(CanPress("maxSpd/Upgrade"));
    const auto& modifier = Blackboard::activeUnderpants().modifiers[1];
    Blackboard::Inventory().Add(Currency::Coins, 1e5f);
    for (int level = 1; level <= modifier.MaxLevel(); ++level) {
        EXPECT_FALSE(Shows("MAX"));
        // Read before the press, because the press raises the level and UpgradePrice would then
        // belong to the next one.
        const float left = Coins() - modifier.UpgradePrice();
        Press("maxSpd/Upgrade");
        EXPECT_EQ(Coins(), left);
        // The level is padded to two digits, so the first upgrade shows 01 before the slash.
        EXPECT_TRUE(Shows(fmt::format("{:02}/{}", level, modifier.MaxLevel())));
        EXPECT_THAT(game->TakeSounds(), Contains("coin_single"));
    }
    EXPECT_TRUE(Shows("MAX"));
    EXPECT_FALSE(CanPress("maxSpd/Upgrade"));
}

TEST_F(MainMenuFlow, ATooltipStaysUntilTheNextInput) {
    StartWith(0);
    Press("throwPwr/Info");
    game->RunFor(1);
    EXPECT_TRUE(Shows("How fast the launcher"));
    Press("wallRes/Info");
    EXPECT_FALSE(Shows("How fast the launcher"));
    EXPECT_TRUE(Shows("Walls take less"));

    // Back counts as input for the tooltip and still does its own work: it closes the text and
    // opens the exit question.
    game->Back();
    EXPECT_FALSE(Shows("Walls take less"));
    EXPECT_TRUE(IsOpen("ExitGameMenu"));
}

TEST_F(MainMenuFlow, SettingsAreSwitchedAndKept) {
    StartWith(0);
    Press("Settings");
    EXPECT_TRUE(Shows(" v. " + Engine::Application::Version()));
    EXPECT_FALSE(CanPress("Play"));
    // One press turns the music off; two turn the sounds off and on again. These are the two
    // states expected after the restart.
    for (const auto* row : {"Music", "Sounds", "Sounds"}) Press(row);
    // Drops the sounds of the presses so far, so that the list below can hold the tap of Close
    // alone.
    game->TakeSounds();
    Press("Close");
    EXPECT_THAT(game->TakeSounds(), ElementsAre("buttonTap"));
    Press("Settings");
    game->Back();
    EXPECT_THAT(SeeMenus(), ElementsAre("MainMenu"));

    game->Restart();
    EXPECT_FALSE(Blackboard::settings().bgm.Value());
    EXPECT_TRUE(Blackboard::settings().sfx.Value());
}

TEST_F(MainMenuFlow, BackAsksBeforeQuitting) {
    StartWith(0);
    // Back opens the exit question, closes it and opens it again, so an odd number of presses
    // leaves it open. Confirm then stays in the game, and Exit quits.
    for (int i = 0; i < 3; ++i) game->Back();
    Press("Confirm");
    EXPECT_THAT(SeeMenus(), ElementsAre("MainMenu"));
    EXPECT_FALSE(See().quit);
    game->Back();
    Press("Exit");
    EXPECT_TRUE(See().quit);
}

TEST_F(MainMenuFlow, FeedbackOpensAnEscapedMail) {
    StartWith(0);
    Press("Feedback");
    const auto urls = game->TakeUrls();
    // Stops the test on a wrong count, since the checks below index the first address.
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_THAT(urls[0],
                testing::StartsWith("mailto:support@example.com?subject=%5bFlumbrix%5d%20Player%20Feedback%20%7c%20" +
                                    Engine::Application::Version() + "&body=Thank%20you"));
    EXPECT_THAT(urls[0], testing::HasSubstr("better%21%0a%0a%0a%0a______%0a%20Model%3a%20"));
    // In a mailto address a plus sign is a literal plus, so blanks have to be written as %20 and
    // line breaks as %0a.
    EXPECT_THAT(urls[0], Not(testing::ContainsRegex("[+ \n]")));
}

TEST_F(MainMenuFlow, APriceBeyondTheTableStaysInsideItsButtonAndClearOfTheCoin) {
    // A table made shorter by an update leaves the level above its end, where the price is the largest float.
    const std::string beyond = R"({"dataID":"Polka","isUnlocked":{"value":true},"isBought":{"value":true},)"
                               R"("modifierLevels":[{"value":99},{"value":3},{"value":99},{"value":0}]})";
    // Three shapes of screen, 16:9, 21:9 and 4:3, as the layout of the button may differ in each.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(2520, 1080), Vec2(1024, 768)}) {
        SCOPED_TRACE(size.x);
        options.size = size;
        Start([&] {
            Veteran{.coins = 5000}();
            // Saved after Veteran has run, so that this record replaces whatever it laid down for
            // Polka.
            Engine::Global<Engine::KeyValueStore>().Save("UnderpantsState/Polka", beyond);
        });
        EnterMainMenu();
        const auto& button = *UI::MainMenu::Instance()->wardrobe->upgradeView->items.at(0)->upgradeButton->object;
        const auto& label = *button.FindChild("Label");
        EXPECT_EQ(label.Require<Engine::Text>().Content(), "340,282,346,638,528,859,811,704,183,484,516,925,440");

        const Engine::Box drawn = DrawnBounds(label), box = ScreenBox(button);
        // A lower bound as well, or a label shrunk to a speck would pass the two checks below.
        EXPECT_GT(drawn.Size().x, box.Size().x / 3);
        EXPECT_TRUE(box.Contains(drawn.min) && box.Contains(drawn.max));
        EXPECT_FALSE(drawn.Overlaps(ScreenBox(*button.FindChild("Icon"))));
    }
}

}  // namespace
