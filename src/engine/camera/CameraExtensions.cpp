/*
 * Works out the lead, the speed limit and the shake that a camera rig asks for on each update. The
 * lead and the shakes carry state from call to call, while the limit depends on its arguments and
 * settings alone.
 */
#include "engine/camera/CameraExtensions.h"

#include "engine/base/Random.h"
#include "engine/camera/CameraRig.h"

namespace Engine {

REGISTER_COMPONENT(ForwardFocus);
REGISTER_COMPONENT(SpeedLimit);
REGISTER_COMPONENT(CameraShake);

void ForwardFocus::Describe(Fields& fields) {
    fields.Add(NAMED(rightFocus, smoothTime));
}

float ForwardFocus::Update(float seconds) {
    return lead = Approach(lead, IsEnabled() ? rightFocus : 0, smoothTime, seconds);
}

float SpeedLimit::Limit(float from, float to, float seconds) const {
    const float reach = std::max(maxHorizontalSpeed, 0.0f) * seconds;
    // At speed 10, a step of 0.1 seconds from 2 towards 5 stops at 3.
    return limitHorizontalSpeed ? Clamp(to, from - reach, from + reach) : to;
}

void CameraShake::Play(const ShakePreset& preset) {
    playing.push_back({preset, Random::Cosmetic(0, 360)});
}

Vec2 CameraShake::Update(float seconds) {
    // Also drops shakes of zero duration, before the division by it below.
    std::erase_if(playing, [](const Playing& shake) { return shake.age >= shake.preset.duration; });
    Vec2 offset{0, 0};
    for (auto& [preset, phase, age] : playing) {
        // The axes swing at different rates, so that the camera does not run in a circle.
        const float angle = 360 * preset.vibrato * age;
        // Squared below: halfway through, a quarter of the strength remains.
        const float left = 1 - age / preset.duration;
        offset += Vec2{Direction(phase + angle * 0.77f).x, Direction(angle).x} * preset.strength * left * left;
        age += seconds;
    }
    return offset;
}

}  // namespace Engine
