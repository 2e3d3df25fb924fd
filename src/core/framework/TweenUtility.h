#pragma once

#include "core/framework/Orrikel.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"

namespace Orrikel::TweenUtility {

/// Makes the tween slow down, speed up and stop with a game clock. It takes the place of the tween's update callback.
inline Tween SetUpdate(const Tween& tween, Ref<Timeline> timeline) {
    return tween.OnUpdate([timeline](const Tween& self) {
        if (timeline) self.SetTimeScale(timeline->TimeScale());
    });
}

}  // namespace Orrikel::TweenUtility
