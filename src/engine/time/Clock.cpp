/*
 * Keeps clocks by name and works out how fast time runs on each. A Clock enters the shared map in
 * OnCreated, and a later one of the same name takes its place. A Timeline looks its clock up by
 * name on first use and keeps it, then scales the engine's frame and step lengths by it.
 */
#include "engine/time/Clock.h"

#include "engine/base/Global.h"
#include "engine/time/Time.h"

namespace Engine {

REGISTER_COMPONENT(Clock);
REGISTER_COMPONENT(Timeline);

namespace {
struct ClocksByName : std::map<std::string, Ref<Clock>, std::less<>> {};
}  // namespace

Clock* Clock::Find(std::string_view name) {
    const auto found = Global<ClocksByName>().find(name);
    return found == Global<ClocksByName>().end() ? nullptr : found->second.Get();
}

void Clock::Describe(Fields& fields) {
    fields.Add(NAMED(name, parent));
}

float Clock::TimeScale() const {
    return paused ? 0 : ownScale * (parent ? parent->TimeScale() : 1);
}

float Clock::DeltaTime() const {
    return Time::Delta() * TimeScale();
}

void Clock::LerpTimeScale(float target, float seconds) {
    targetScale = target;
    secondsToTarget = seconds;
    if (seconds <= 0) ownScale = target;
}

void Clock::OnCreated() {
    Global<ClocksByName>()[name] = this;
}

void Clock::OnFrame() {
    if (secondsToTarget <= 0) return;
    const float share = Time::Delta() / secondsToTarget;
    // Taking the frame's share of the time still left keeps the pace even: from 1 to 0 in 1
    // second, frames of 0.1 give 0.9, then 0.8.
    ownScale = share < 1 ? Lerp(ownScale, targetScale, share) : targetScale;
    secondsToTarget -= Time::Delta();
}

void Timeline::Describe(Fields& fields) {
    fields.Add(NAMED(clock));
}

float Timeline::TimeScale() const {
    if (!found) found = Clock::Find(clock);
    return found ? found->TimeScale() : 1;
}

float Timeline::DeltaTime() const {
    return Time::Delta() * TimeScale();
}

float Timeline::FixedDeltaTime() const {
    return Time::FixedStep * TimeScale();
}

Delay Timeline::Wait(float seconds) {
    return {seconds, [timeline = Ref(this)] { return timeline ? timeline->DeltaTime() : 0; }};
}

}  // namespace Engine
