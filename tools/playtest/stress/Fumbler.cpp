/*
 * Produces one command at a time from a queue that random plans refill. Next hands out the front
 * command and calls Plan when the queue is empty; Plan picks a mood, lets Play or Meddle queue the
 * touches and adds a pause. The luck comes from one seeded Dice, so the same seed and the same
 * views give the same commands. Changing the order or number of draws changes what a seed does.
 */
#include "playtest/stress/Fumbler.h"

#include <fmt/core.h>

namespace Playtest {

constexpr std::size_t TargetsRemembered = 30;

// After a quit the rest of the plan is dropped, as it was meant for the game that has ended.
// Otherwise it plans until something is queued, since a pause may round to no frames and add
// nothing.
std::string Fumbler::Next(const View& view, Liberties liberties) {
    if (view.quit) {
        planned.clear();
        return "restart";
    }
    while (planned.empty()) Plan(view, liberties);
    auto command = std::move(planned.front());
    planned.pop_front();
    return command;
}

void Fumbler::Plan(const View& view, Liberties liberties) {
    using enum Mood;
    // Starts at 0, so the first plan already draws a mood. A draw of 5 lasts for five plans, this
    // one included.
    if (--actionsLeft <= 0) {
        // Repeats serve as weights: 3 in 8 for Playing, 2 each for Drumming and Frantic, 1 for
        // Dozing.
        mood = dice.Pick(std::array{Playing, Playing, Playing, Drumming, Drumming, Frantic, Frantic, Dozing});
        actionsLeft = mood == Dozing ? 5 + dice.Below(10) : 10 + dice.Below(50);
    }
    if (liberties.mayRestart && dice.Chance(0.001)) return planned.push_back("restart");
    if (dice.Chance(0.01)) planned.push_back("draw");

    // A doze of 5 to 14 plans thus lasts 2.5 to 7 seconds.
    if (mood == Dozing) return Wait(0.5);
    dice.Chance(mood == Frantic ? 0.7 : 0.05) ? Meddle(view, liberties) : Play(view, liberties);
    // Outside of Playing, pauses spread evenly over the orders of magnitude. At 60 frames a second
    // those under about 8 milliseconds vanish, so that several touches land in one frame.
    Wait(mood == Playing ? dice.Between(0.1, 0.8) : dice.Magnitude(0.002, 0.2));
}

void Fumbler::Play(const View& view, Liberties liberties) {
    const auto top = view.menus.empty() ? "" : view.menus.back();
    if (top == "BlockerMenu" && dice.Chance(0.7)) return Wait(3);  // Or no advert would ever be seen to its end.
    // During a run the place of a tap is left to chance; in menus it aims at buttons.
    Touch("tap", top == "GameplayHUDMenu" ? Anywhere() : Target(view, liberties));
}

void Fumbler::Meddle(const View& view, Liberties liberties) {
    const Vec2 target = Target(view, liberties);
    switch (dice.Below(8)) {
        case 0:
            return Touch("tap", Anywhere());
        case 1:
            Touch("tap", target);
            return Touch("tap", target);
        case 2:
            Touch("tap", target);
            return Touch("tap", Target(view, liberties));
        case 3:
            return Hold(target, target);
        case 4:
            return Hold(dice.Chance(0.5) ? target : Anywhere(), target + Anywhere() - screen / 2.0f);
        // Moves by up to half a screen in each direction, so the end may lie off the screen.
        case 5:
            if (dice.Chance(0.5)) Touch("tap", target);
            return planned.push_back("back");
        case 6:
            // The date may jump and a tap may come while the game is in the background; focus is
            // given back at the end of the plan.
            planned.push_back("focus 0");
            if (dice.Chance(0.3)) JumpDate();
            dice.Chance(0.2) ? Touch("tap", target) : Wait(dice.Magnitude(0.002, 1));
            return planned.push_back("focus 1");
        default:
            return dice.Chance(0.3) ? JumpDate() : Touch("tap", target);
    }
}

void Fumbler::Hold(Vec2 from, Vec2 to) {
    Touch("down", from);
    // The last of one to six moves has the fraction 1 and so ends at `to`. Back and loss of focus
    // may come in between, with the finger still down.
    for (int i = 1, moves = 1 + dice.Below(6); i <= moves; ++i) {
        Touch("move", Engine::Lerp(from, to, float(i) / float(moves)));
        if (dice.Chance(0.1)) Wait(dice.Magnitude(0.05, 1));
        if (dice.Chance(0.05)) planned.push_back("back");
        if (dice.Chance(0.03)) planned.insert(planned.end(), {"focus 0", "focus 1"});
    }
    planned.push_back("up");
}

void Fumbler::Touch(std::string_view verb, Vec2 point) {
    planned.push_back(fmt::format("{} {:.0f} {:.0f}", verb, point.x, point.y));
}

void Fumbler::Wait(double seconds) {
    if (const long frames = std::lround(seconds * fps)) planned.push_back(fmt::format("step {}", frames));
}

void Fumbler::JumpDate() {
    // Mostly forward, or the cooldowns would never end.
    const double seconds = dice.Chance(0.8) ? dice.Magnitude(10, 1e8) : -dice.Magnitude(10, 1e7);
    // Forward by 10 seconds up to about three years, back by about 116 days at most.
    planned.push_back(fmt::format("clock {:.0f}", seconds));
}

Vec2 Fumbler::Anywhere() {
    return Vec2{dice.Between(0, screen.x), dice.Between(0, screen.y)};
}

Vec2 Fumbler::Target(const View& view, Liberties liberties) {
    auto buttons = view.buttons;
    // Works on a copy of the view's buttons. A former target may still lie where the removed
    // button is.
    std::erase_if(buttons, [&](const ButtonView& button) {
        return !liberties.mayLeaveRun && button.IsNamed("PauseMenu/Panel/Home");
    });
    if (buttons.empty() || dice.Chance(0.05)) return formerTargets.empty() ? Anywhere() : dice.Pick(formerTargets);
    // Forgets the oldest place first, so strays stay near what was lately on the screen.
    if (formerTargets.size() == TargetsRemembered) formerTargets.pop_front();
    return formerTargets.emplace_back(dice.Pick(buttons).center);
}

std::vector<std::string> RandomSave(std::uint64_t seed) {
    // The remainder picks the kind of player: 0 is new, 1 an ordinary veteran, 2 one placed at a
    // tutorial, 3 a mighty one. Seeds in a row therefore go through all four.
    if (seed % 4 == 0) return {};
    Dice dice(seed);
    std::vector<std::string> words{"--veteran"};
    const auto add = [&](const char* option, auto value) {
        words.insert(words.end(), {option, fmt::format("{}", value)});
    };
    const bool isMighty = seed % 4 == 3;  // Enough so for the monkey to beat bosses.
    add("--boosters", isMighty ? 100 : dice.Below(4));
    add("--coins", int(dice.Magnitude(1, 1e6)));
    if (seed % 4 == 2) {
        add("--tutorial", dice.Pick(std::array{"JumpTutorial", "WardrobeTutorial", "SpringBootsTutorial"}));
    } else {
        add("--castle", dice.Below(3));
        add("--pair", isMighty ? 5 : dice.Below(6));
        add("--level", isMighty ? 99 : dice.Below(15));
    }
    return words;
}

}  // namespace Playtest
