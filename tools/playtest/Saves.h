// Saves of players who have played before, for starting a game in the middle.
#pragma once

#include <array>
#include <string>

namespace Playtest {

/// A returning player who has consented. It is a Driver::Preparation: Start(Veteran{.coins = 500}).
struct Veteran {
    static constexpr std::array Maxed{99, 99, 99, 99};  ///< For `levels`.

    float coins = 0;
    int castle = 0;  ///< By table order; the bosses before it are defeated.
    /// The tutorials before this one are completed, with all that they unlock; all of them when it is empty.
    std::string nextTutorial;
    int pair = 0;                   ///< The underpants that he wears, by table order; he owns those before it too.
    std::array<int, 4> levels{};    ///< Of that pair's upgrades, by attribute; cut down to the highest there is.
    std::array<int, 3> boosters{};  ///< By BoosterType.

    void operator()() const;
};

}  // namespace Playtest
