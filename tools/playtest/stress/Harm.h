// The ways in which a save gets damaged.
#pragma once

#include <span>

#include "playtest/stress/Dice.h"
#include "playtest/stress/Folders.h"

namespace Playtest {

struct Harm {
    const char* name;
    /// Damages a data folder, and takes out of `records`, which are those of its save, the ones that it has hit.
    void (*apply)(Dice& dice, const std::filesystem::path& folder, Records& records);
    /// Whether the process can save afterwards.
    bool isWritable = true;
    /// Done to the data folder once the game has played a run on it, if there is more to the harm.
    void (*whilePlaying)(Dice& dice, const std::filesystem::path& folder) = nullptr;
    /// The game is killed once it has lost focus, instead of ending in good order.
    bool isKilled = false;
    /// Where set, the game must refuse to start, with a line that holds it.
    const char* refusal = nullptr;
    /// Where set, the game must end once it has played a while after `whilePlaying`, with a line that holds it, and
    /// write nothing more.
    const char* ending = nullptr;
    /// Done to the data folder just before the game loses focus and closes.
    void (*beforeClosing)(Dice& dice, const std::filesystem::path& folder) = nullptr;
};

std::span<const Harm> Harms();

}  // namespace Playtest
