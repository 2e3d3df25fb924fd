// The fixture of tests that play the real game as a player does.
#pragma once

#include <gmock/gmock.h>

#include "playtest/Driver.h"
#include "playtest/Saves.h"

/// An error line that the test does not take from the driver fails it.
class FlowTest : public testing::Test {
protected:
    ~FlowTest() override;

    /// Starts the game with `options`; playtest/Saves.h has preparations for a player who has played before.
    void Start(const Playtest::Driver::Preparation& prepare = {});

    // These three wait for what they name. When it does not come they throw, which ends the test with what was seen.
    void Await(const std::string& what, const std::function<bool()>& condition, double seconds = 15);
    void AwaitMenu(const std::string& menu, double seconds = 15);
    /// Taps the button whose path ends in `button`.
    void Press(const std::string& button, double seconds = 15);

    /// From the start of a returning player's game, through the title.
    void EnterMainMenu();

    bool IsOpen(const std::string& menu) const;
    /// Whether a visible text contains that one.
    bool Shows(const std::string& text) const;
    bool CanPress(const std::string& button) const { return game->FindButton(button).has_value(); }

    Playtest::Driver::Options options;
    std::optional<Playtest::Driver> game;
};
