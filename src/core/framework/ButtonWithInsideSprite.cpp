/*
 * Collects the button's active descendants once, then shows or hides them as it becomes Normal or
 * Disabled.
 */
#include "core/framework/ButtonWithInsideSprite.h"

namespace Orrikel {

REGISTER_COMPONENT(ButtonWithInsideSprite);

void ButtonWithInsideSprite::OnCreated() {
    for (auto* inside : object->Tree()) {
        // Those hidden at creation are left out, so that Normal does not reveal them.
        if (inside != object && inside->IsActiveSelf()) insideSprite.push_back(inside);
    }
}

void ButtonWithInsideSprite::OnStateChanged(ButtonState state) {
    if (state != ButtonState::Normal && state != ButtonState::Disabled) return;
    for (const auto& inside : insideSprite) {
        if (inside) inside->SetActive(state == ButtonState::Normal);
    }
}

}  // namespace Orrikel
