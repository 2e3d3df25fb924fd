/*
 * Holds the frame's times in one global State and derives timers and the date from them. Advance
 * has to run once at the start of a frame, before anything reads the times. Timer and Interval
 * count down on EveryFrame, while a simulated date follows the real time that Advance adds up, and
 * so stands still within a frame.
 */
#include "engine/time/Time.h"

#include <optional>

#include "engine/base/Global.h"

namespace Engine {
namespace {

struct State {
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double realTime = 0;
    std::int64_t frameCount = 0;
    std::optional<Ticks> simulatedStart;
    Subject<> everyFrame;
    Subject<> everyPhysicsStep;
};

Ticks SinceStart() {
    return std::chrono::round<Ticks>(std::chrono::duration<double>(Time::RealTime()));
}

Subscription Countdown(float first, float period, std::function<void()> action) {
    return EveryFrame().Subscribe([=, left = first, startFrame = Time::FrameCount()]() mutable {
        // The frame in which the countdown was made takes nothing off, as it began before the
        // countdown did.
        if (Time::FrameCount() == startFrame || (left -= Time::Delta()) > 0) return;
        // Adding the period keeps what was overshot: with a period of 1, -0.02 becomes 0.98, so
        // intervals do not drift. A timer's period is infinite, so it does not come due again.
        left += period;
        action();
    });
}

}  // namespace

float Time::Delta() {
    return Global<State>().delta;
}
float Time::RealDelta() {
    return Global<State>().realDelta;
}
double Time::RealTime() {
    return Global<State>().realTime;
}
std::int64_t Time::FrameCount() {
    return Global<State>().frameCount;
}
float Time::Scale() {
    return Global<State>().scale;
}
void Time::SetScale(float scale) {
    Global<State>().scale = scale;
}

void Time::Advance(double realSeconds) {
    auto& state = Global<State>();
    ++state.frameCount;
    state.realTime += realSeconds;
    // A stall of 0.5 seconds adds 0.5 to the real time but counts as a frame of 0.1, or 0.05 at a
    // scale of 0.5.
    state.realDelta = std::min(float(realSeconds), LongestFrame);
    state.delta = state.realDelta * state.scale;
}

Subject<>& EveryFrame() {
    return Global<State>().everyFrame;
}
Subject<>& EveryPhysicsStep() {
    return Global<State>().everyPhysicsStep;
}

Subscription Timer(float seconds, std::function<void()> action) {
    return Countdown(seconds, std::numeric_limits<float>::infinity(), std::move(action));
}

Subscription Interval(float seconds, std::function<void()> action) {
    return Countdown(seconds, seconds, std::move(action));
}

Ticks Date::UtcNow() {
    if (const auto start = Global<State>().simulatedStart) return *start + SinceStart();
    constexpr Ticks Year1970{621'355'968'000'000'000};
    return Year1970 + std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
}

void Date::Simulate(Ticks now) {
    // Stores the date at which the game would have started, so that adding the time since then
    // gives `now` at this moment.
    Global<State>().simulatedStart = now - SinceStart();
}

}  // namespace Engine
