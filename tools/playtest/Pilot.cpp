#include "playtest/Pilot.h"

#include <map>
#include <numeric>
#include <utility>

namespace Playtest {
namespace {

// The feel of the game, in world units and seconds.
constexpr float Gravity = 22;
constexpr float RollingHeight = 0.93f;
constexpr float SpringReach = 3;  ///< The hero's height when the open spring touches the ground.
constexpr float Reach = 1.7f;     ///< Between the centres of the hero and an enemy that he touches.
constexpr float Sight = 21;       ///< How far the screen reaches ahead of him.

constexpr int CriticalZone = 3;
constexpr double LookInterval = 0.1;
constexpr float Never = 1000;

/// What he thinks of hitting an enemy.
struct Opinion {
    float appeal = 1;
    float lift = 0;  ///< About the upward speed that it gives him, if any.
};

Opinion OpinionOf(const std::string& enemy) {
    static const std::map<std::string, Opinion> opinions{
        {"GroundEnemy_Soldier", {-8, 10}},   {"GroundEnemy_Bomb", {6, 23}}, {"GroundEnemy_SpringBoots", {10, 11}},
        {"AerialEnemy_Normal", {1, 9}},      {"AerialEnemy_Bird", {3, 16}}, {"AerialEnemy_Rocket", {10, 5}},
        {"AerialEnemy_LootboxCarrier", {12}}};
    const auto known = opinions.find(enemy);
    return known == opinions.end() ? Opinion{} : known->second;
}

/// A flight that ends in rolling. Times are seconds from now.
struct Arc {
    float start = 0;
    float height = 0;
    float verticalSpeed = 0;

    float HeightAt(float time) const {
        const float flown = std::max(time - start, 0.0f);
        return std::max(height + (verticalSpeed - Gravity * flown / 2) * flown, RollingHeight);
    }
    /// When it comes down to that height.
    float TimeOf(float level) const {
        const float square = verticalSpeed * verticalSpeed + 2 * Gravity * (height - level);
        return start + (verticalSpeed + std::sqrt(std::max(square, 0.0f))) / Gravity;
    }
    void Lift(float time, float speed) { *this = {time, HeightAt(time), speed}; }
};

}  // namespace

Skill Skill::Named(const std::string& name) {
    if (name == "idle") return {.tries = false};
    if (name == "casual") return {.timingError = 0.08f, .reaction = 0.3f};
    if (name == "expert") return {.timingError = 0.015f, .reaction = 0.15f};
    throw std::invalid_argument("Expected idle, casual or expert, not " + name);
}

void Pilot::Act() {
    const auto hero = SeeHero();
    if (!hero) return game.Step();

    const double now = Engine::Time::RealTime();
    const bool wasAway = now != lastFrame;
    if (wasAway || hero->vehicle != attention.vehicle) {
        attention = {.vehicle = hero->vehicle, .since = now, .zone = hero->zone};
    }

    if (!attention.tapTime) {
        if (hero->vehicle == "Launcher") WatchLaunchBar(*hero, now);
        if (hero->vehicle == "SpringBoots" && skill.tries) WatchBoots(*hero, now);
        if (hero->vehicle == "DefaultVehicle" && skill.tries) WatchEnemies(*hero, now);
    }
    // A touch is felt in the frame that follows.
    const bool isDue = attention.tapTime && *attention.tapTime <= now + 1.5 / game.Settings().fps;
    isDue ? Tap(*hero) : game.Step();
    lastFrame = Engine::Time::RealTime();
}

void Pilot::WatchLaunchBar(const HeroView& hero, double now) {
    constexpr double Patience = 3;
    if (!skill.tries) return MeanToTapAt(now + std::uniform_real_distribution(0.5, 0.5 + 2 * Patience)(random));

    const int before = std::exchange(attention.zone, hero.zone);
    if (before == 0 && hero.zone == 1) {
        attention.sweepStart = now;
        if (sweepTime) MeanToTapAt(now + *sweepTime);
    } else if (before != CriticalZone && hero.zone == CriticalZone) {
        attention.criticalStart = now;
    } else if (before == CriticalZone && hero.zone != CriticalZone && attention.sweepStart) {
        sweepTime = std::midpoint(attention.criticalStart.value(), now) - *attention.sweepStart;
    } else if (!attention.sweepStart && now > attention.since + Patience) {
        MeanToTapAt(now + skill.reaction);  // The indicator stands still for a perfect launch.
    }
}

void Pilot::WatchBoots(const HeroView& hero, double now) {
    constexpr float Early = 0.1f;  // The spring stays open for a while.
    const float delay = Arc{0, hero.position.y, hero.velocity.y}.TimeOf(SpringReach) - Early;
    if (delay >= skill.reaction && delay < skill.reaction + LookInterval) MeanToTapAt(now + delay);
}

void Pilot::WatchEnemies(const HeroView& hero, double now) {
    if (now < attention.lastLook + LookInterval - 1e-3) return;
    LookAhead(hero, now);
    if (hero.charges == 0 || hero.velocity.x <= 0) return;

    // He knows how far off his taps tend to be, and keeps his last charge for something that matters.
    const auto expected = [&](float delay) {
        const float error = skill.timingError;
        return (Prospect(hero, delay - error) + Prospect(hero, delay) + Prospect(hero, delay + error)) / 3;
    };
    float best = Prospect(hero, Never) + (hero.charges == 1 ? 3 : 0.9f);
    std::optional<float> bestDelay;
    for (float delay = skill.reaction; delay < 0.8f; delay += 0.033f) {
        if (const float gain = expected(delay); gain > best) {
            best = gain;
            bestDelay = delay;
        }
    }
    // A later jump can wait for a later look.
    if (bestDelay && *bestDelay < skill.reaction + LookInterval) MeanToTapAt(now + *bestDelay);
}

void Pilot::LookAhead(const HeroView& hero, double now) {
    constexpr float FastestClosing = 30;
    const float elapsed = float(now - std::exchange(attention.lastLook, now));
    std::vector<Target> targets;
    for (const auto& enemy : SeeEnemies()) {
        Target target{enemy.name, enemy.position.x - hero.position.x, enemy.position.y};
        if (target.ahead < 0 || target.ahead > Sight) continue;
        for (const auto& earlier : attention.targets) {
            const float speed = (earlier.ahead - target.ahead) / elapsed;
            const bool isSame = earlier.name == target.name && std::abs(earlier.height - target.height) < 1;
            if (isSame && speed < FastestClosing) target.closingSpeed = std::max(target.closingSpeed, speed);
        }
        targets.push_back(target);
    }
    std::ranges::sort(targets, {}, &Target::ahead);
    attention.targets = std::move(targets);
}

float Pilot::Prospect(const HeroView& hero, float jumpDelay) const {
    Arc arc{0, hero.position.y, hero.velocity.y};
    float gain = 0;
    for (const auto& target : attention.targets) {
        if (target.closingSpeed == 0) continue;
        for (const float gap : {1.4f, 0.7f, 0.0f, -0.7f, -1.4f}) {
            const float time = (target.ahead - gap) / target.closingSpeed;
            if (time >= jumpDelay) arc.Lift(std::exchange(jumpDelay, Never), jumpSpeed);
            if (std::hypot(gap, arc.HeightAt(time) - target.height) > Reach) continue;
            const auto [appeal, lift] = OpinionOf(target.name);
            gain += appeal;
            if (lift > 0) arc.Lift(time, lift);
            break;
        }
    }
    if (jumpDelay < Never) arc.Lift(jumpDelay, jumpSpeed);

    // In the air he passes over ground enemies that he cannot see yet.
    constexpr float Foresight = 0.9f;
    constexpr float MissedEachSecond = 2;
    return gain - MissedEachSecond * std::max(arc.TimeOf(RollingHeight) - Foresight, 0.0f);
}

void Pilot::MeanToTapAt(double time) {
    attention.tapTime = time + std::normal_distribution()(random) * skill.timingError;
}

void Pilot::Tap(const HeroView& hero) {
    attention.tapTime.reset();
    game.Tap(game.Settings().size / 2.0f);
    const auto after = SeeHero();
    if (after && after->charges < hero.charges) jumpSpeed = after->velocity.y + Gravity / game.Settings().fps;
}

}  // namespace Playtest
