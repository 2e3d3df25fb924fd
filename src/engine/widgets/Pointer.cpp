/*
 * Follows each finger from touch to lift and passes its events to the one target it came down on.
 * Dispatch first clears old grips, then Begin looks up a target for a new touch, and Continue
 * serves the target already gripped. Pixels become layout units on the way.
 */
#include "engine/widgets/Pointer.h"

#include <map>
#include <ranges>

#include "engine/base/Errors.h"
#include "engine/base/Global.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTree.h"

namespace Engine {
namespace {

/// By finger, for those that came down on a widget. Empty for a finger whose target was already held by another.
struct Grips : std::map<std::int64_t, Ref<PointerTarget>> {};

Vec2 ToLayout(Vec2 pixel) {
    return Canvas::ToScreen().Inverse().Apply(pixel);
}

void Begin(const Touch& touch) {
    auto* target = Pointer::TargetAt(touch.position);
    if (!target) return;
    auto& grips = Global<Grips>();
    const bool isHeld = std::ranges::any_of(grips, [&](const auto& grip) { return grip.second.Get() == target; });
    // The empty entry keeps a second finger from pressing the target again, yet still lets
    // IsPointerOverWidget answer true for it.
    grips[touch.fingerId] = isHeld ? nullptr : target;
    if (!isHeld) target->OnPointerDown(ToLayout(touch.position));
}

void Continue(const Touch& touch, PointerTarget& target) {
    // A lift also counts as a move, so the target knows the last position before OnPointerUp.
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended)
        target.OnPointerMove(ToLayout(touch.position));
    if (touch.phase == TouchPhase::Ended) target.OnPointerUp(Pointer::TargetAt(touch.position, &target) == &target);
    if (touch.phase == TouchPhase::Canceled) target.OnPointerUp(false);
}

}  // namespace

REGISTER_COMPONENT(Blocker);

PointerTarget* Pointer::TargetAt(Vec2 pixel, const PointerTarget* held) {
    const Vec2 point = ToLayout(pixel);
    const auto widgets = PlacedWidgets();
    // Searches from the topmost widget down. One without a running target lets the touch through
    // to those beneath.
    for (auto widget : widgets | std::views::reverse) {
        auto* target = widget.object->Get<PointerTarget>();
        if (!target || !target->IsRunning()) continue;
        // Scales around the pivot, so a held button 100 wide with a central pivot reaches 60 to
        // each side. A target above it still wins.
        if (target == held) widget.matrix = widget.matrix * Matrix::From({0, 0}, 0, Vec2(HeldSlack));
        if (widget.Contains(point)) return target;
    }
    return nullptr;
}

void Pointer::Dispatch() {
    auto& grips = Global<Grips>();
    // A grip outlives its touch's last frame and goes in the next Dispatch, so IsPointerOverWidget
    // still holds in the frame of the lift. A touch that has just begun also drops the old entry
    // under its finger id.
    std::erase_if(grips, [](const auto& grip) {
        const auto touch = std::ranges::find(Input::Touches(), grip.first, &Touch::fingerId);
        return touch == Input::Touches().end() || touch->phase == TouchPhase::Began;
    });

    for (const auto& touch : Input::Touches()) {
        Guarded([&] {
            if (touch.phase == TouchPhase::Began) return Begin(touch);
            const auto grip = grips.find(touch.fingerId);
            // A target that has stopped running gets no further calls for this touch, not even
            // OnPointerUp, unless it runs again before the touch ends.
            if (grip != grips.end() && grip->second && grip->second->IsRunning()) Continue(touch, *grip->second);
        });
    }
}

bool IsPointerOverWidget(std::int64_t fingerId) {
    return Global<Grips>().contains(fingerId);
}

}  // namespace Engine
