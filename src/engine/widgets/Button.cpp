/*
 * Turns touches into press, release and click events, and works out the button's state from two
 * flags. OnStateChanged hears of each press and release, while a change of interactable reaches it
 * only when the button is running. Toggle flips its value through the same click event.
 */
#include "engine/widgets/Button.h"

namespace Engine {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);

void Button::Describe(Fields& fields) {
    fields.Add(NAMED(interactable, transition));
}

void Button::SetInteractable(bool isInteractable) {
    if (std::exchange(interactable, isInteractable) != isInteractable && IsRunning()) OnStateChanged(State());
}

ButtonState Button::State() const {
    return !interactable ? ButtonState::Disabled : isPressed ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::OnPointerDown(Vec2) {
    if (!interactable) return;
    SetPressed(true);
    onPointerDown.Emit();
}

void Button::OnPointerUp(bool isClick) {
    // A press that was refused, or that OnEnable has cleared, ends here without events.
    if (!isPressed) return;
    SetPressed(false);
    onPointerUp.Emit();
    // Tested again, because a handler of onPointerUp may have disabled the button.
    if (isClick && interactable && IsRunning()) onClick.Emit();
}

void Button::OnEnable() {
    isPressed = false;
    OnStateChanged(State());
}

void Button::SetPressed(bool pressed) {
    isPressed = pressed;
    OnStateChanged(State());
}

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add(NAMED(isOn, mark));
}

void Toggle::OnCreated() {
    whileAlive += onClick.Subscribe([this] { isOn.Set(!isOn.Value()); });
    if (mark) whileAlive += isOn.Subscribe([this](bool on) { mark->SetActive(on); });
}

}  // namespace Engine
