/*
 * Clamps the value and writes it into both the fill's share of its parent and the handle's anchor,
 * then lays the object out again.
 */
#include "engine/widgets/Slider.h"

namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    fields.Add(NAMED(fill, handle, value));
}

void Slider::OnCreated() {
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    // NaN fails the comparison and lands on 0; 1.7 becomes 1.
    value = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    if (fill) fill->share.x = value;
    if (handle) handle->anchor.x = value;
    Rect::LayOut(*object);
}

}  // namespace Engine
