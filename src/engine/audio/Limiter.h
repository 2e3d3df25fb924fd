// Keeps a mix from clipping when many sounds land together: it turns the whole mix down just enough,
// and back up over a fraction of a second. A mix below the ceiling passes unchanged.
#pragma once

#include <span>

namespace Engine {

class Limiter {
public:
    static constexpr float Ceiling = 0.95f;

    explicit Limiter(int framesPerSecond);

    /// Works in place on interleaved stereo, one buffer after another.
    void Process(std::span<float> samples);

private:
    float release;         ///< Share of the peak that is remembered from one frame to the next.
    float peak = Ceiling;  ///< The loudest recent sample; never below the ceiling.
};

}  // namespace Engine
