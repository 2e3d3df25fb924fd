// How failures travel. Code throws; the engine catches around every hook, routine and tween, so one failure ends only
// the operation it happened in.
#pragma once

#include <stdexcept>

namespace Engine {

/// A missing or malformed asset. The message names the file and the place.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// While one of these lives, Guarded lets failures through: a game that cannot start must not limp on.
struct FailuresAreFatal {
    FailuresAreFatal() { ++depth; }
    ~FailuresAreFatal() { --depth; }
    static inline int depth = 0;
};

void ReportFailure(const std::exception& failure);

/// Runs `action`, and logs what it throws as an error.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        if (FailuresAreFatal::depth > 0) throw;
        ReportFailure(failure);
    }
}

}  // namespace Engine
