// The monkey's hands: random input, as commands of `serve`. Input that was only random would seldom finish a run, so it
// goes through moods, from playing along to hammering at everything.
#pragma once

#include <deque>

#include "playtest/Driver.h"
#include "playtest/stress/Dice.h"

namespace Playtest {

/// What the monkey may do at the moment.
struct Liberties {
    bool mayRestart = false;
    bool mayLeaveRun = false;  ///< By the pause menu; a stray tap may still do it.
};

class Fumbler {
public:
    explicit Fumbler(const Driver::Options& options) : dice(options.seed), screen(options.size), fps(options.fps) {}

    std::string Next(const View& view, Liberties liberties);

private:
    enum class Mood { Playing, Drumming, Frantic, Dozing };

    void Plan(const View& view, Liberties liberties);
    void Play(const View& view, Liberties liberties);
    void Meddle(const View& view, Liberties liberties);
    void Hold(Vec2 from, Vec2 to);
    void Touch(std::string_view verb, Vec2 point);
    void Wait(double seconds);
    void JumpDate();
    Vec2 Anywhere();
    /// Mostly a button that can be clicked; else where one has been, to hit those that are coming or going.
    Vec2 Target(const View& view, Liberties liberties);

    Dice dice;
    Vec2 screen;
    float fps;
    Mood mood = Mood::Playing;
    int actionsLeft = 0;  ///< In this mood.
    std::deque<std::string> planned;
    std::deque<Vec2> formerTargets;
};

/// Options for `serve`: none for a new player, or those of a veteran somewhere in the game.
std::vector<std::string> RandomSave(std::uint64_t seed);

}  // namespace Playtest
