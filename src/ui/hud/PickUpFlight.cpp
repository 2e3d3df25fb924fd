/*
 * Builds a two-leg tween sequence, a pop at the item's own place and then a flight that shrinks
 * it, and restores the item at the end.
 */
#include "ui/hud/PickUpFlight.h"

#include "core/framework/TweenUtility.h"

namespace Orrikel::Vrom::UI {

Tween PickUpFlight::Play(Object& item, const Object& goal, Ref<Timeline> timeline,
                         std::function<void()> onArrival) const {
    constexpr float Leg = 0.5f;
    const auto timed = [&](const Tween& tween, Ease ease) {
        return TweenUtility::SetUpdate(tween.SetEase(ease), timeline);
    };

    // Has to come before scale and position are read, as an earlier flight of the same item would
    // still be changing them.
    KillTweens(item, true);
    const Vec2 destination = goal.WorldPosition();
    const Vec2 fullScale = std::exchange(item.scale, Vec2(0));
    item.SetActive(true);
    // The completion handler holds the item by reference, so the item must outlive the sequence.
    return Sequence(item)
        .Append(timed(TweenScale(item, fullScale, Leg), Ease::outBack))
        .Append(timed(TweenWorldX(item, destination.x, Leg), easeX))
        .Join(timed(TweenWorldY(item, destination.y, Leg), easeY))
        .Join(timed(TweenScale(item, 0, Leg), Ease::inQuart))
        .OnComplete([&item, start = item.position, fullScale, onArrival] {
            item.SetActive(false);
            item.position = start;
            item.scale = fullScale;
            if (onArrival) onArrival();
        });
}

}  // namespace Orrikel::Vrom::UI
