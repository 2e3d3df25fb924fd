/*
 * Drives a running game with made-up input and throws as soon as it logs an unexpected error or
 * gets stuck. Each step picks a command from the last view, carries it out, looks again, and then
 * checks the log and the watchdog. The watchdog's two clocks run on game time and also decide what
 * the next command may be: they withdraw liberties long before they report a dead end, so that a
 * restart cannot hide one.
 */
#include "playtest/stress/Rampage.h"

#include <fmt/ranges.h>

#include <utility>

#include "playtest/commands/Serve.h"
#include "playtest/stress/Child.h"

namespace Playtest {
namespace {

// Seconds.
constexpr double SuspectScene = 90;
constexpr double LongestScene = 600;
constexpr double SuspectStall = 5;
constexpr double LongestStall = 60;

bool IsOpen(const View& view, std::string_view menu) {
    return std::ranges::count(view.menus, menu) > 0;
}

[[noreturn]] void Fail(std::string_view what, const View& view) {
    std::vector<std::string> buttons;
    for (const auto& button : view.buttons) buttons.push_back(button.name);
    throw std::runtime_error(fmt::format("{}, {:.2f} s after the start, in {} with the menus {} and the buttons {}",
                                         what, view.time, view.scene, view.menus, buttons));
}

}  // namespace

void Watchdog::Observe(const View& view, double seconds) {
    // A tutorial's scene may follow itself.
    const bool isLoading = IsOpen(view, "LoadingMenu");
    const bool hasLoaded = std::exchange(wasLoading, isLoading) && !isLoading;
    const bool hasRestarted = view.time == 0;
    // The exchange stands first because it must run every time; behind another condition, `scene`
    // could go stale.
    if (std::exchange(scene, view.scene) != view.scene || hasLoaded || hasRestarted) {
        inScene = stalled = 0;
        ++sceneCount;
    }
    inScene += seconds;
    if (inScene > LongestScene) Fail("A dead end: the scene does not end", view);

    // Under a pause or another menu the stall clock stands still but keeps its value, while the
    // scene's clock runs on.
    if (!view.hero || view.menus.empty() || view.menus.back() != "GameplayHUDMenu") return;
    stalled += seconds;
    // Measured from where the clock last began, not from the last view. With `heroX` at 10,
    // swaying up to 10.8 still counts as stalled; 11.2 resets the clock and becomes the new mark.
    if (std::abs(view.hero->position.x - heroX) > 1) {
        heroX = view.hero->position.x;
        stalled = 0;
    }
    if (stalled > LongestStall) Fail("A dead end: the hero gets nowhere", view);
}

// After 95 s in a scene a restart is forbidden, yet a moving hero may still leave the run if the
// scene's number is a multiple of 5.
Liberties Watchdog::Allowed() const {
    const bool isMoving = stalled < SuspectStall;
    // Most runs are played out, or the walls and the bosses would hardly be seen.
    return {.mayRestart = isMoving && inScene < SuspectScene, .mayLeaveRun = isMoving && sceneCount % 5 == 0};
}

void Rampage::Act() {
    const auto command = fumbler.Next(view, isSingleMinded ? Liberties{} : watchdog.Allowed());
    Child::ShowLife();
    if (onCommand) onCommand(command);
    command == "restart" ? Restart() : Perform(game, command);

    const double before = std::exchange(view, See()).time;
    // A restart sets the view's time back, say from 12.5 to 0. That counts as 0 s, so the total
    // never shrinks.
    const double passed = std::max(view.time - before, 0.0);
    seconds += passed;
    CheckLog();
    watchdog.Observe(view, passed);
}

void Rampage::Restart() {
    try {
        game.Close();
    } catch (const std::runtime_error& ending) {
        // A game whose last write cannot land ends with that line, as it should where one is expected.
        if (!isErrorExpected || !isErrorExpected(ending.what())) throw;
    }
    game.Restart(0, beforeRestart);
}

void Rampage::FinishRun() {
    isSingleMinded = true;
    // The watchdog limits single scenes; this limit of 1200 s catches a round of scenes that each
    // end but never lead to a result. If the result is already open, nothing is done.
    for (const double end = seconds + 2 * LongestScene; !IsOpen(view, "ResultMenu"); Act()) {
        if (seconds > end) Fail("A dead end: no run comes to its result", view);
    }
    isSingleMinded = false;
}

void Rampage::CheckLog() {
    for (const auto& line : game.TakeErrors()) {
        if (!isErrorExpected || !isErrorExpected(line)) Fail(fmt::format("The error line \"{}\"", line), view);
    }
}

}  // namespace Playtest
