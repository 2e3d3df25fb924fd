// How failures travel. Code throws; the engine catches around every hook, routine and tween, so one failure ends only
// the operation it happened in. A missing or damaged asset is the exception: it ends the game, unless the game can do
// without that file.
#pragma once

#include <stdexcept>

namespace Engine {

/// A missing or malformed asset. The message names the file and the place. Unless it is met in a file that the game
/// can do without (BadAsset::IsLogged), it ends the game with that message: a game without one of its files could only
/// limp on, or leave the player waiting for ever.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A failure after which the game cannot go on, such as another game's taking over the save. Guarded lets it through.
struct GameEnds : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Counts how many of its kind are alive, so that a rule can hold while any of them lives.
template <int Rule>
struct ScopedRule {
    ScopedRule() { ++depth; }
    ~ScopedRule() { --depth; }
    ScopedRule(const ScopedRule&) = delete;
    static inline int depth = 0;
};

/// While one of these lives, Guarded lets every failure through: a game that cannot start must not limp on.
using FailuresAreFatal = ScopedRule<0>;
/// While one of these lives, Guarded lets nothing through: a game that is closing has nothing left to end.
using FailuresAreLogged = ScopedRule<1>;

/// What Guarded does with a ContentError.
enum class BadAsset {
    IsFatal,
    IsLogged,  ///< For a file that the game can do without, such as a picture or a sound.
};

void ReportFailure(const std::exception& failure);
/// Whether Guarded lets `failure` through. Nothing goes through while another failure is on its way out.
bool IsFatal(const std::exception& failure, BadAsset badAsset);

/// Runs `action`, and logs what it throws as an error.
template <class Action>
void Guarded(Action&& action, BadAsset badAsset = BadAsset::IsFatal) {
    try {
        action();
    } catch (const std::exception& failure) {
        if (IsFatal(failure, badAsset)) throw;
        ReportFailure(failure);
    }
}

}  // namespace Engine
