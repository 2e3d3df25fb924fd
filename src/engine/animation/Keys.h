// Key frames and timed events: what skeletons and animators are both made of.
#pragma once

#include "engine/base/Fields.h"
#include "engine/time/Ease.h"

namespace Engine {

/// A value over time. Before the first key and after the last, the nearest one holds. Only numbers are blended.
template <class T>
struct Keys {
    struct Frame {
        float time = 0;
        T value{};
        Ease ease = Ease::linear;  ///< Shapes the way to this key.
    };

    explicit operator bool() const { return !frames.empty(); }

    /// There must be a key.
    T At(float time) const {
        const auto next = std::ranges::upper_bound(frames, time, {}, &Frame::time);
        if (next == frames.begin()) return next->value;
        const auto& last = next[-1];
        if constexpr (std::same_as<T, float>) {
            if (next != frames.end()) {
                return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
            }
        }
        return last.value;
    }

    std::vector<Frame> frames;
};

/// A list of [time, value] or [time, value, ease], in order of time.
template <class T>
void Read(const Data& data, Keys<T>& keys) {
    keys.frames.clear();
    for (const auto& item : data.Items()) {
        const auto parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) item.Fail("expected [time, value] or [time, value, ease]");
        const float time = parts[0].Float();
        if (keys && time < keys.frames.back().time) item.Fail("the keys are out of order");
        keys.frames.push_back({time, Read<T>(parts[1]), parts.size() == 3 ? Read<Ease>(parts[2]) : Ease::linear});
    }
}

/// The keys that move, turn and scale something.
struct TransformKeys {
    void Describe(Fields& fields);

    Keys<float> x, y, rotation, scale, scaleX, scaleY;
};

/// The length of an animation, and its events.
struct Clip {
    void Describe(Fields& fields);

    /// Where in the clip one is after playing for `time`.
    float TimeAt(float time, bool loop) const;
    /// The events met in playing on from `from` to `to`, in order, over however many laps. One at `from` was met
    /// before, unless that is the very start.
    std::vector<std::string> EventsBetween(float from, float to, bool loop) const;

    float duration = 0;
    Keys<std::string> events;
};

}  // namespace Engine
