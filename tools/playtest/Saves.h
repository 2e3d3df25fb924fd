// Saves of players who have played before, for starting a game in the middle.
#pragma once

#include <string>

namespace Playtest {

/// A returning player who has consented. It is a Driver::Preparation: Start(Veteran{.coins = 500}).
struct Veteran {
    float coins = 0;
    int castle = 0;  ///< By table order; the bosses before it are defeated.
    /// The tutorials before this one are completed, with all that they unlock; all of them when it is empty.
    std::string nextTutorial;

    void operator()() const;
};

}  // namespace Playtest
