// Components that a CameraRig heeds when they are on its object.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Looks ahead of the targets, to the right. Disabled, it eases back onto them.
class ForwardFocus : public Component {
public:
    void Describe(Fields& fields) override;
    /// The present lead, as a share of the screen's width.
    float Update(float seconds);

    float rightFocus = 0.25f;  ///< A share of the screen's width.

private:
    float smoothTime = 0.3f;
    float lead = 0;
};

class SpeedLimit : public Component {
public:
    /// How far the camera gets from one x towards another in that time.
    float Limit(float from, float to, float seconds) const;

    bool limitHorizontalSpeed = false;
    float maxHorizontalSpeed = 0;  ///< Units per second.
};

struct ShakePreset {
    void Describe(Fields& fields) { fields.Add(NAMED(strength, duration, vibrato)); }

    Vec2 strength{0, 0};  ///< Units, at the start; it fades to nothing.
    float duration = 0;   ///< Seconds of engine time.
    float vibrato = 14;   ///< Swings a second.
};

class CameraShake : public Component {
public:
    /// Shakes add up.
    void Play(const ShakePreset& preset);
    /// The present offset.
    Vec2 Update(float seconds);

private:
    struct Playing {
        ShakePreset preset;
        float phase = 0;
        float age = 0;
    };

    std::vector<Playing> playing;
};

}  // namespace Engine
