/*
 * Computes easing curves from one "in" curve per family, and gets the "out" and "in-out" forms by
 * mirroring it.
 */
#include "engine/time/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float InBounce(float t) {
    const float u = 2.75f * (1 - t);
    const auto arc = [u](float top, float height) { return height - (u - top) * (u - top); };
    // Four parabolas that meet at height 0: at u = 1 the first gives 1 - 1 and the second 0.25 -
    // 0.25.
    return u < 1 ? arc(0, 1) : u < 2 ? arc(1.5f, 0.25f) : u < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// The "in" curve of each family, in the order of Ease. The other two of a family are mirrored from it.
constexpr float (*InCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * Pi / 3); },
    InBounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::linear) return t;
    if (ease == Ease::step) return 0;

    // Relies on the order in, out, in-out within each family. outCubic has index 7: 7 / 3 = 2
    // picks the cubic curve and 7 % 3 = 1 its mirror.
    const int index = int(ease) - int(Ease::inSine);
    const auto in = InCurves[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Engine
