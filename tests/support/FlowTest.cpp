/*
 * Drives the real game by waiting for conditions and tapping what appears. Press and AwaitMenu
 * both go through Await, which steps the game and, on a timeout, throws a description of the
 * screen. Start must come before the helpers, because they use `game` unchecked.
 */
#include "support/FlowTest.h"

#include <fmt/ranges.h>

using namespace Playtest;

FlowTest::~FlowTest() {
    // A test may end without having started the game. Otherwise it is closed first, so that errors
    // from closing are among those taken.
    if (!game) return;
    game->Close();
    EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
}

void FlowTest::Start(const Driver::Preparation& prepare) {
    game.emplace(options, prepare);
}

void FlowTest::Await(const std::string& what, const std::function<bool()>& condition, double seconds) {
    if (game->StepUntil(condition, seconds)) return;
    const View view = See();
    std::vector<std::string> buttons;
    for (const auto& button : view.buttons) buttons.push_back(button.name);
    throw std::runtime_error(
        fmt::format("Waited in vain for {} in {}, with the menus {}, the buttons {} and the texts {}", what, view.scene,
                    view.menus, buttons, view.texts));
}

void FlowTest::AwaitMenu(const std::string& menu, double seconds) {
    Await(
        menu, [&] { return IsOpen(menu); }, seconds);
}

void FlowTest::Press(const std::string& button, double seconds) {
    // A button that is still sliding in would leave the finger behind.
    std::optional<ButtonView> before;
    // Needs two sightings in a row less than 2 apart. With centres at x 100, 140 and 141, the
    // first poll has nothing to compare, the second is 40 off and the third passes.
    const auto isAtRest = [&] {
        const auto last = std::exchange(before, game->FindButton(button));
        return last && before && glm::distance(last->center, before->center) < 2;
    };
    Await("the button " + button, isAtRest, seconds);
    game->TapButton(button);
}

void FlowTest::EnterMainMenu() {
    Press("TapArea");
    AwaitMenu("MainMenu");
    game->RunFor(0.5);
}

bool FlowTest::IsOpen(const std::string& menu) const {
    // Matches the whole menu name, whereas Shows accepts a part of a text.
    return std::ranges::count(SeeMenus(), menu) > 0;
}

bool FlowTest::Shows(const std::string& text) const {
    return std::ranges::any_of(SeeTexts(), [&](const auto& shown) { return shown.find(text) != shown.npos; });
}
