/*
 * Names the authored fields of transforms and clips, and maps playing time onto a clip's laps and
 * events.
 */
#include "engine/animation/Keys.h"

namespace Engine {

void TransformKeys::Describe(Fields& fields) {
    fields.Add(NAMED(x, y, rotation, scale, scaleX, scaleY));
}

void Clip::Describe(Fields& fields) {
    fields.Add(NAMED(duration, events));
}

float Clip::TimeAt(float time, bool loop) const {
    // A looping clip of no length is treated as one that does not loop, which avoids dividing by
    // zero.
    return loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration);
}

std::vector<std::string> Clip::EventsBetween(float from, float to, bool loop) const {
    std::vector<std::string> met;
    if (!events) return met;
    const bool repeats = loop && duration > 0;
    // From the lap before, whose last moment is the first of this one.
    const int firstLap = repeats ? std::max(int(from / duration) - 1, 0) : 0;
    const int lastLap = repeats ? int(to / duration) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const auto& event : events.frames) {
            // With laps of 2 s, playing from 3.9 to 4.1 meets an event at 2 in lap 1 and one at 0
            // in lap 2, both at 4.
            const float time = lap * duration + std::min(event.time, duration);
            if ((time > from || (from == 0 && time == 0)) && time <= to && from < to) met.push_back(event.value);
        }
    }
    return met;
}

}  // namespace Engine
