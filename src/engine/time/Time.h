// The engine's time, in seconds, and the date.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/reactive/Subject.h"

namespace Engine {

namespace Time {

inline constexpr float FixedStep = 0.02f;
/// A longer frame counts as this long, so that a stall drops time instead of running a burst of steps.
inline constexpr float LongestFrame = 0.1f;

/// This frame's length in engine time, which the global scale stretches.
float Delta();
/// This frame's length whatever the global scale.
float RealDelta();
/// Real time since the game started, stalls included.
double RealTime();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Begins a frame; for the Runtime.
void Advance(double realSeconds);

}  // namespace Time

/// Emitted after the frame hooks.
Subject<>& EveryFrame();
/// Emitted after the physics-step hooks, before bodies move.
Subject<>& EveryPhysicsStep();

/// Calls `action` once, after that much engine time.
Subscription Timer(float seconds, std::function<void()> action);
/// Calls `action` again and again, that much engine time apart.
Subscription Interval(float seconds, std::function<void()> action);

/// 100 nanoseconds. As a date, the time since 1 January of year 1, UTC.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

namespace Date {

/// The end of the year 9999. Up to there, no sum of a date and a span of days overflows.
inline constexpr Ticks Latest{3'155'378'975'999'999'999};

Ticks UtcNow();
/// Leaves the system's clock: it is `now`, and from here the date moves with Time::RealTime.
void Simulate(Ticks now);

}  // namespace Date
}  // namespace Engine
