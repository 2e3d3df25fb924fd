// How the display hands something to the player: it pops up, then shrinks as it flies to where it is counted.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"

namespace Orrikel::Vrom::UI {

struct PickUpFlight {
    Ease easeX;
    Ease easeY;

    /// Shows `item`, and flies it to where `goal` is now; one second on `timeline` in all. The item is then hidden and
    /// put back, and `onArrival` runs.
    Tween Play(Object& item, const Object& goal, Ref<Timeline> timeline, std::function<void()> onArrival = {}) const;
};

}  // namespace Orrikel::Vrom::UI
