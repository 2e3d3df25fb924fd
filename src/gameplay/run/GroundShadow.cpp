/*
 * Cancels the parent's drawn height and shrinks with it: size 1 and halfSizeHeight 10 give a scale
 * of 0.5 at height 10.
 */
#include "gameplay/run/GroundShadow.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(GroundShadow);

void GroundShadow::OnLateFrame() {
    const Object& caster = *object->Parent();
    const float height = caster.DrawnMatrix().origin.y;
    object->position.y = -height;
    object->scale = Vec2(size / (1 + std::max(height, 0.0f) / halfSizeHeight));
}

}  // namespace Orrikel::Vrom
