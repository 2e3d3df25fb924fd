/*
 * Scales each stereo frame by a gain that drops at once and recovers gradually.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float ReleaseSeconds = 0.25f;
}

Limiter::Limiter(int framesPerSecond)
    : release(std::exp(-1 / (ReleaseSeconds * static_cast<float>(framesPerSecond)))) {}

void Limiter::Process(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        peak = std::max({Ceiling, peak * release, std::abs(samples[i]), std::abs(samples[i + 1])});
        // Both channels share it, which keeps the stereo balance: a peak of 1.9 gives 0.5.
        const float gain = Ceiling / peak;
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

}  // namespace Engine
