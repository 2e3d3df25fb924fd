/*
 * Works the debug panel from outside, with keys, fingers and taps, and from inside, through the
 * callbacks of its entries. The input tests expect the panel to open only in a development build.
 * The entry tests need no open panel: they fetch an option by name, call it and look for the
 * effect in the models or the main menu.
 */
#include "core/app/Blackboard.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Input.h"
#include "services/ServicesTest.h"
#include "services/debug/DebugPanelOptions.h"
#include "ui/lootbox/NotificationMenu.h"
#include "ui/mainmenu/MainMenu.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;

class DebugPanelTest : public ServicesTest {
protected:
    // Returns a copy, as the list of entries is gone when the function ends. The name must exist,
    // because the search result is dereferenced, and a Kind other than the entry's own throws.
    template <class Kind>
    static Kind Entry(const std::string& name) {
        const auto entries = World::Find<DebugPanelOptions>()->Entries();
        return std::get<Kind>(std::ranges::find(entries, name, &DebugOption::name)->kind);
    }

    static bool IsPanelOpen() { return World::Find<DebugPanel>()->IsOpen(); }

    void Hit(Key key) {
        Input::Feed(key);
        game->Step(3);
    }
};

TEST_F(DebugPanelTest, TypedCoinsAreSavedAndNoInputReachesTheGame) {
    // Gives the game a button that could be pressed, so that the panel can be seen to block it and
    // later to release it.
    UI::NotificationMenu::Open();
    Hit(Key::F1);
    ASSERT_EQ(IsPanelOpen(), Application::IsDevelopmentBuild());
    if (!IsPanelOpen()) return;

    EXPECT_FALSE(CanPress("Confirm"));
    // Tied to the panel's layout: if the coins row moves, the tap misses the field.
    const Vec2 coinsField{440, 124};
    game->Tap(coinsField);
    // Clears the old content, so that the typed digits are not added to it.
    Hit(Key::Backspace);
    Input::FeedText("2500");
    Hit(Key::Enter);

    // The panel takes this Back for itself; the menu below stays open and its button works again.
    game->Back();
    EXPECT_FALSE(IsPanelOpen());
    EXPECT_TRUE(CanPress("Confirm"));
    Restart();
    EXPECT_EQ(Blackboard::Inventory().coins.Value(), 2500);
}

TEST_F(DebugPanelTest, TheThirdFingerOpensIt) {
    // No touch ever ends, so one, two and then three fingers are down. The check at the top of
    // each round shows that the first two are not enough.
    for (const int finger : {1, 2, 3}) {
        EXPECT_FALSE(IsPanelOpen());
        Input::Feed({finger, {100 * finger, 100}, TouchPhase::Began});
        game->Step(3);
    }
    EXPECT_EQ(IsPanelOpen(), Application::IsDevelopmentBuild());
}

TEST_F(DebugPanelTest, TheEntriesReachTheModels) {
    auto& giver = Blackboard::LootboxGiver();
    // Both gifts are used up first, otherwise their being ready would prove nothing about the
    // reset.
    giver.OpenAirdrop(false);
    giver.MarkLootboxCarrierCaught();
    Entry<DebugOption::Action>("ResetAirdrop")();
    game->Step();
    EXPECT_TRUE(giver.IsAirdropReady() && giver.IsLootboxCarrierReady());

    // The action works on the feature chosen here, so the choice has to come first.
    Entry<DebugOption::Choice>("GameFeature").set("LootboxOffer");
    Entry<DebugOption::Action>("UnlockFeature")();
    EXPECT_TRUE(Blackboard::Unlockables().HasFeature(GameFeature::LootboxOffer));

    Entry<DebugOption::Value<float>>("Coins").set(-5);
    EXPECT_EQ(Blackboard::Inventory().coins.Value(), -5);

    Entry<DebugOption::Choice>("Language").set("Debug");
    EXPECT_EQ(Entry<DebugOption::Choice>("Language").get(), "English");
}

TEST_F(DebugPanelTest, TheMainMenuFollowsIt) {
    // The fixture's own scene has no main menu, so this goes back to the driver's default scene
    // before starting again.
    options.scene = Playtest::Driver::Options{}.scene;
    Start(Playtest::Veteran{});
    EnterMainMenu();
    Blackboard::LootboxGiver().OpenAirdrop(false);
    // The same button is watched throughout, so the open menu must follow the change without being
    // reopened.
    const auto& airdropButton = *UI::MainMenu::Instance()->airdropView->openAirdropButton;
    ASSERT_FALSE(airdropButton.IsInteractable());

    Entry<DebugOption::Value<float>>("Coins").set(777);
    Entry<DebugOption::Action>("ResetAirdrop")();
    Await(
        "the coins and the airdrop", [&] { return Shows("777") && airdropButton.IsInteractable(); }, 2);
}
