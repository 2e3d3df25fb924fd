/*
 * Leads scripted games from screen to screen and takes a picture at each stop. PhotographMenus
 * uses prepared saves and presses buttons by name, while PhotographTutorials lets a bot play a new
 * game and watches what the menus say. Press is the common step: it waits for a button, taps it
 * and lets the screen settle. Pictures with delays are ordered before the action they show, and
 * the game must then run long enough for them to fall due. A missing button or an unfinished
 * tutorial ends the gallery with an exception.
 */
#include <fmt/core.h>

#include "core/app/Blackboard.h"
#include "core/config/Configurations.h"
#include "core/persistence/Persistence.h"
#include "core/persistence/Records.h"
#include "playtest/Bot.h"
#include "playtest/Saves.h"
#include "playtest/commands/gallery/Album.h"
#include "playtest/commands/gallery/Gallery.h"
#include "ui/lootbox/LootboxOfferMenu.h"
#include "ui/lootbox/NotificationMenu.h"
#include "ui/runflow/ThankYouMenu.h"

namespace Playtest {
namespace {

using namespace Orrikel;
using namespace Orrikel::Vrom;

// Seconds.
constexpr double Settling = 1.2;
constexpr double AdvertLength = 5;
constexpr double LongestWait = 15;
constexpr double LongestApprenticeship = 900;

// On return, 1.2 seconds have passed since the tap; callers count on that in their own timing.
void Press(Driver& game, const std::string& button) {
    if (!game.StepUntil([&] { return game.FindButton(button).has_value(); }, LongestWait)) {
        throw std::runtime_error("The gallery found no button " + button);
    }
    game.TapButton(button);
    game.RunFor(Settling);
}

void PhotographTutorials(const Driver::Options& options, const std::filesystem::path& folder) {
    Album album(folder);
    auto& game = album.StartGame(options);
    game.RunFor(LongestWait);
    album.Take("consent");

    // A tutorial says several things in one menu; its longest text tells them apart.
    std::set<std::string> said;
    // A stop condition that also works: the bot asks it again and again, and new tutorial texts
    // are pictured on the way.
    const auto isDone = [&] {
        const auto menus = SeeMenus();
        const auto texts = SeeTexts();
        if (menus.empty() || texts.empty()) return false;
        // The insertion comes second, so only tutorial menus enter the set. Its size then numbers
        // the pictures across menus: if the first menu says two things and the next one thing,
        // they end in 1, 2 and 3.
        const bool isNew = menus.back().find("Tutorial") != std::string::npos &&
                           said.insert(menus.back() + std::ranges::max(texts, {}, &std::string::size)).second;
        if (isNew) {
            // The bot stands still meanwhile, so the text cannot be tapped away before its
            // picture.
            game.RunFor(2 * Settling);
            album.Take(fmt::format("{}-{}", menus.back(), said.size()));
        }
        return Blackboard::Tutorial().Status("SpringBootsTutorial") == TutorialStatus::Completed;
    };
    if (!Bot(game, Skill::Named("expert")).PlayUntil(isDone, LongestApprenticeship)) {
        throw std::runtime_error("The gallery did not get through the tutorials");
    }
}

void PhotographStart(const Driver::Options& options, Album& album) {
    auto& game = album.StartGame(options, [] {
        // Comes first, as the record that is altered below must already be in the save.
        Veteran{}();
        const auto record = Persistence::Load<PlayerProgressState>("");
        record->version.Set("0");
        Persistence::Save(*record, "");
    });
    // Both moments fall within the wait that follows.
    album.TakeAfter("splash", {0.6, 1.5});
    game.RunFor(LongestWait);
    album.Take("disclaimer");
    // Press has used up 1.2 seconds, so the 0.8 below make it 2 since the tap, a whole number of
    // the prompt's periods.
    Press(game, "Confirm");
    // From the tap on, the prompt fades out and back in each second: it is taken whole.
    game.RunFor(2 - Settling);
    album.Take("title");
}

void PhotographAirdrop(Driver& game, Album& album) {
    Press(game, "OpenAirdrop");
    album.Take("airdrop-offer");
    // Ordered before the tap, as Press alone runs the game for 1.2 seconds and the first picture
    // is due at 1.5.
    album.TakeAfter("advert", {1.5, 3.5});
    Press(game, "Watch");
    // Together with Press that is 6.2 seconds since the tap, past the advert's 5. The close button
    // is then tapped without waiting for it.
    game.RunFor(AdvertLength);
    game.TapButton("HouseAdvert/Close");
    game.RunFor(Settling);
    album.Take("lootbox");
    album.TakeAfter("lootbox-opening", {0.6, 1.2, 4});
    Press(game, "LootboxMenu/Open");
    // With the 1.2 of Press this reaches 5.2 seconds and so covers the last picture, at 4.
    game.RunFor(4);
}

/// Opens a popup that only a long game or a failure leads to.
template <class Popup>
void PhotographPopup(Driver& game, Album& album, const std::string& name, auto... arguments) {
    Popup::Open(arguments...);
    game.RunFor(Settling);
    album.Take(name);
    Popup::Close();
    // Lets the game see the closing before the caller opens something else.
    game.Step();
}

void PhotographMenus(const Driver::Options& options, const std::filesystem::path& folder) {
    Album album(folder);
    PhotographStart(options, album);

    const auto castles = Configurations::GetArray<CastleMetaConfig>();
    // Each castle gets a game of its own, with a pair to match: castle 2 wears pair 4.
    for (int i = int(castles.size()) - 1; i >= 0; --i) {
        auto& game =
            album.StartGame(options, Veteran{.coins = 3400, .castle = i, .pair = 2 * i, .levels = {3, 2, 1, 0}});
        Press(game, "TapArea");
        game.RunFor(Settling);
        album.Take("main-menu-" + castles[i].ID());
        game.TapButton("Play");
        // Unlike in Press, a loading menu that does not show up in time only costs the picture.
        if (game.StepUntil([] { return std::ranges::count(SeeMenus(), "LoadingMenu") > 0; }, Settling))
            album.Take("loading");
    }

    // The loop's last game has been sent off into a run, so the other menus start from a new one.
    auto& game = album.StartGame(options, Veteran{.coins = 3400});
    Press(game, "TapArea");
    game.RunFor(Settling);
    Press(game, "throwPwr/Info");
    album.Take("tooltip");
    // The number counts presses of Next, not pairs: the pair shown at first gets no picture here,
    // and the one after it is wardrobe-1.
    for (int pair = 1; game.FindButton("Next"); ++pair) {
        Press(game, "Next");
        album.Take(fmt::format("wardrobe-{}", pair));
    }
    Press(game, "Settings");
    album.Take("settings");
    Press(game, "Close");
    game.Back();
    game.RunFor(Settling);
    album.Take("exit");
    Press(game, "Confirm");
    PhotographPopup<UI::LootboxOfferMenu>(game, album, "lootbox-offer", [] {});
    // An advert that fails leaves the offer open beneath the notice.
    UI::LootboxOfferMenu::Open([] {});
    PhotographPopup<UI::NotificationMenu>(game, album, "notification");
    // PhotographPopup has closed only the notice, so the offer beneath it is still to be closed.
    UI::LootboxOfferMenu::Close();
    game.Step();
    PhotographPopup<UI::ThankYouMenu>(game, album, "thank-you", [] {});
    // Comes last, since it ends inside the opened lootbox and does not lead back to the main menu.
    PhotographAirdrop(game, album);
}

}  // namespace

void PhotographScreens(const Driver::Options& options, const std::filesystem::path& folder) {
    PhotographMenus(options, folder / "menus");
    PhotographTutorials(options, folder / "tutorials");
}

}  // namespace Playtest
