// A button. A tap is reported as pointer down, pointer up and click, in that order.
#pragma once

#include "engine/widgets/Pointer.h"

namespace Engine {

NAMED_ENUM(ButtonState, Normal, Highlighted, Pressed, Selected, Disabled)

/// With `Look`, a pressed button darkens with all that is on it, and a disabled one turns grey.
NAMED_ENUM(ButtonTransition, None, Look)

class Button : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    /// A button that is not interactable still blocks taps.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);
    ButtonState State() const;

    void OnPointerDown(Vec2 point) override;
    void OnPointerUp(bool isClick) override;

    Subject<> onPointerDown;
    Subject<> onPointerUp;  ///< Follows every pointer down, unless the object was deactivated in between.
    Subject<> onClick;

    ButtonTransition transition = ButtonTransition::Look;

protected:
    /// Also when the button is enabled.
    virtual void OnStateChanged(ButtonState) {}
    void OnEnable() override;

private:
    void SetPressed(bool pressed);

    bool interactable = true;
    bool isPressed = false;
};

/// A button that is on or off; a click flips it.
class Toggle : public Button {
public:
    void Describe(Fields& fields) override;

    ReactiveProperty<bool> isOn;

private:
    void OnCreated() override;

    Ref<Object> mark;  ///< Shown while it is on.
};

}  // namespace Engine
