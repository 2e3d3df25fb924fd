/*
 * Each Act looks at the topmost menu and either hands over to the pilot, leaves the main menu or
 * answers whatever else is up, and PlayUntil repeats that. What to do is decided afresh from the
 * screen, so an act may stop halfway and leave the rest to the next one. Only the pilot's memory
 * and the upgrade whose turn it is carry over.
 */
#include "playtest/Bot.h"

#include <array>

#include "engine/platform/Device.h"

namespace Playtest {
namespace {

// Seconds.
constexpr double Moment = 0.4;
constexpr double AdvertLength = 6;

constexpr std::array Upgrades{"throwPwr/Upgrade", "slowResist/Upgrade", "maxSpd/Upgrade", "wallRes/Upgrade"};
/// The buttons that lead on from every other screen, the most wanted first.
constexpr std::array WaysOn{"Accept",  "Okay",  "Action", "Continue", "Open",    "OpenAirdrop",
                            "Upgrade", "Close", "Resume", "Home",     "Confirm", "TapArea"};

std::string TopMenu() {
    const auto menus = SeeMenus();
    return menus.empty() ? "" : menus.back();
}

}  // namespace

void Bot::Act() {
    const auto menu = TopMenu();
    if (menu == "GameplayHUDMenu") {
        pilot.Act();
    } else if (menu == "MainMenu") {
        LeaveMainMenu();
    } else {
        AnswerPrompt();
    }
}

bool Bot::PlayUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested first, so a goal already met succeeds even with zero seconds. The
    // deadline is looked at only between acts, so a long one can overrun it.
    for (const double end = Engine::Time::RealTime() + seconds; !condition(); Act()) {
        if (Engine::Time::RealTime() >= end || Engine::Application::IsQuitRequested()) return false;
    }
    return true;
}

void Bot::LeaveMainMenu() {
    game.RunFor(2 * Moment);
    if (TopMenu() != "MainMenu") return;
    if (shops) {
        if (Press("OpenAirdrop")) return;
        BuyNextPair();
        BuyUpgrades();
    }
    Press("Play");
}

void Bot::BuyNextPair() {
    // Ends on the last pair that he could buy: if he can pay for one of two more, he presses Next,
    // Purchase, Next, Previous.
    while (Press("Next")) {
        if (Press("Purchase")) continue;
        Press("Previous");
        return;
    }
}

void Bot::BuyUpgrades() {
    // In turn, passing over those that he cannot pay for.
    for (std::size_t refused = 0; refused < Upgrades.size(); nextUpgrade = (nextUpgrade + 1) % Upgrades.size()) {
        refused = Press(Upgrades[nextUpgrade]) ? 0 : refused + 1;
    }
}

void Bot::AnswerPrompt() {
    if (watchesAds && game.TapButton("Watch")) return game.RunFor(AdvertLength);
    const auto buttons = SeeButtons();
    for (const char* name : WaysOn) {
        // The order of WaysOn decides, not that of the screen: with both "Home" and "Continue" up,
        // he takes "Continue".
        if (std::ranges::any_of(buttons, [&](const auto& button) { return button.IsNamed(name); })) {
            game.RunFor(Moment);
            game.TapButton(name);
            break;
        }
    }
    const auto menu = TopMenu();
    // Runs even when no button was found, so that time passes and a screen without a way on cannot
    // hold up PlayUntil for ever.
    game.StepUntil([&] { return TopMenu() != menu; }, Moment);
}

bool Bot::Press(std::string_view button) {
    if (!game.TapButton(button)) return false;
    game.RunFor(Moment);
    return true;
}

}  // namespace Playtest
