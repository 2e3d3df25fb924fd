// The monkey at a running game: it gives the input and judges what comes of it.
#pragma once

#include "playtest/stress/Fumbler.h"

namespace Playtest {

/// Finds states that no input leads out of. The game is a round of scenes, so it is stuck when a scene does not end, or
/// when the hero gets nowhere. Restarting or leaving the run would hide that, and are forbidden as soon as it is in
/// doubt.
class Watchdog {
public:
    /// Takes in the view after that many more seconds, and throws at a dead end.
    void Observe(const View& view, double seconds);
    Liberties Allowed() const;

private:
    double inScene = 0;  ///< Seconds.
    double stalled = 0;  ///< Seconds of the run, without its pauses, for which the hero has stayed near `heroX`.
    float heroX = 0;
    int sceneCount = 0;
    std::string scene;
    bool wasLoading = false;
};

class Rampage {
public:
    explicit Rampage(Driver& game) : game(game), fumbler(game.Settings()), view(See()) {}

    /// Carries out one command of `serve`. Throws at an error line or a dead end.
    void Act();
    /// Acts, without restarting or giving up, until a run has been played to its result.
    void FinishRun();
    /// Throws if an error has been logged.
    void CheckLog();

    const View& LastView() const { return view; }
    /// Of game time, over all starts.
    double Seconds() const { return seconds; }

    std::function<void(const std::string& command)> onCommand;  ///< Before it is carried out.
    Driver::Preparation beforeRestart;
    std::function<bool(const std::string& line)> isErrorExpected;

private:
    void Restart();

    Driver& game;
    Fumbler fumbler;
    Watchdog watchdog;
    View view;
    double seconds = 0;
    bool isSingleMinded = false;
};

}  // namespace Playtest
