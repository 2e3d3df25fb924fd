// The thumb of a simulated player during a run: it launches, jumps and times the spring boots.
#pragma once

#include <random>

#include "playtest/Driver.h"

namespace Playtest {

struct Skill {
    /// "idle", "casual" or "expert"; any other name is thrown.
    static Skill Named(const std::string& name);

    bool tries = true;      ///< Otherwise he launches at a random moment and then only watches.
    float timingError = 0;  ///< Seconds; the standard deviation of a tap from the moment that he means.
    float reaction = 0;     ///< Seconds from seeing something to the earliest tap that he can mean.
};

/// Has a rough idea of what each enemy does, and learns the launch bar's rhythm, his jump
/// and the enemies' pace by watching.
class Pilot {
public:
    Pilot(Driver& game, Skill skill, std::uint64_t seed) : game(game), skill(skill), random(seed) {}

    /// Plays one frame, or the two of a tap.
    void Act();

private:
    /// An enemy on the screen, ahead of the hero.
    struct Target {
        std::string name;
        float ahead = 0;
        float height = 0;
        float closingSpeed = 0;  ///< 0 until it has been seen twice.
    };

    /// What holds only while he watches one ride without a break.
    struct Attention {
        std::string vehicle;
        double since = 0;
        int zone = 0;
        std::optional<double> sweepStart;  ///< When the indicator last rose out of the first zone.
        std::optional<double> criticalStart;
        double lastLook = 0;
        std::vector<Target> targets;  ///< Nearest first.
        std::optional<double> tapTime;
    };

    void WatchLaunchBar(const HeroView& hero, double now);
    void WatchBoots(const HeroView& hero, double now);
    void WatchEnemies(const HeroView& hero, double now);
    void LookAhead(const HeroView& hero, double now);
    /// What he expects to gain from the enemies in sight if he jumps in that many seconds.
    float Prospect(const HeroView& hero, float jumpDelay) const;
    void MeanToTapAt(double time);
    void Tap(const HeroView& hero);

    Driver& game;
    Skill skill;
    std::mt19937_64 random;

    Attention attention;
    double lastFrame = 0;
    std::optional<double> sweepTime;  ///< From `sweepStart` to the middle of the critical zone.
    float jumpSpeed = 15;
};

}  // namespace Playtest
