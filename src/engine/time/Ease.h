// The standard easing curves, shared by tweens and key frames.
#pragma once

#include "engine/base/Names.h"

namespace Engine {

NAMED_ENUM(Ease, linear, step, inSine, outSine, inOutSine, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic,
           inQuart, outQuart, inOutQuart, inCirc, outCirc, inOutCirc, inBack, outBack, inOutBack, inElastic, outElastic,
           inOutElastic, inBounce, outBounce, inOutBounce)

/// Maps 0 to 0 and 1 to 1; the back and elastic curves overshoot in between.
float Eased(Ease ease, float t);

}  // namespace Engine
