// A simulated player of the whole game. He decides only from what View.h shows and acts only by touch.
#pragma once

#include "playtest/Pilot.h"

namespace Playtest {

class Bot {
public:
    /// His luck follows the driver's seed.
    Bot(Driver& game, Skill skill) : game(game), pilot(game, skill, game.Settings().seed) {}

    /// Does the next thing on whatever screen is up: a frame of a run, a button, or a visit to the wardrobe.
    void Act();
    /// Acts until `condition` holds, and tells whether it did within that many seconds.
    bool PlayUntil(const std::function<bool()>& condition, double seconds);

    bool watchesAds = true;
    bool shops = true;  ///< Whether he opens airdrops and spends his coins before a run.

private:
    void LeaveMainMenu();
    void BuyNextPair();
    void BuyUpgrades();
    void AnswerPrompt();
    /// Taps the button if it is there, and then takes a moment.
    bool Press(std::string_view button);

    Driver& game;
    Pilot pilot;
    std::size_t nextUpgrade = 0;
};

}  // namespace Playtest
