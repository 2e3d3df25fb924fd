// Touches on widgets. A touch belongs to the topmost target under it from the moment it begins until it ends.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {

/// Takes the touches that begin on its object's rectangle, whether or not anything is drawn there.
/// Points are in layout units.
class PointerTarget : public Component {
public:
    virtual void OnPointerDown(Vec2 /*point*/) {}
    virtual void OnPointerMove(Vec2 /*point*/) {}
    /// `isClick` when the finger lifts on this target, and the touch was not canceled.
    virtual void OnPointerUp(bool /*isClick*/) {}
};

/// Keeps taps from whatever lies beneath.
class Blocker : public PointerTarget {};

namespace Pointer {

/// Keeps a button that shrinks under the finger from slipping out from under it.
inline constexpr float HeldSlack = 1.2f;

/// The target that a touch at that pixel would go to, or null. `held` counts as HeldSlack times its size.
PointerTarget* TargetAt(Vec2 pixel, const PointerTarget* held = nullptr);

/// Hands this frame's touches to their targets; for the Runtime.
void Dispatch();

}  // namespace Pointer

/// Whether that finger came down on a widget. It holds for the whole touch, also when the widget has closed since.
bool IsPointerOverWidget(std::int64_t fingerId);

}  // namespace Engine
