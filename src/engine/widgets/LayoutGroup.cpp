/*
 * Measures the active children along one axis, then walks the line once more to set their anchors.
 * Across the line, each child is aligned on its own.
 */
#include "engine/widgets/LayoutGroup.h"

namespace Engine {
namespace {

int AxisOf(LayoutDirection direction) {
    return direction == LayoutDirection::down || direction == LayoutDirection::up;
}

std::vector<Object*> ActiveChildren(const Object& object) {
    auto children = object.Children();
    std::erase_if(children, [](const Object* child) { return !child->IsActiveSelf() || child->IsDestroyed(); });
    return children;
}

}  // namespace

REGISTER_COMPONENT(LayoutGroup);

void LayoutGroup::Describe(Fields& fields) {
    fields.Add(NAMED(direction, spacing, align));
}

void LayoutGroup::Arrange(const Box& box) const {
    const int along = AxisOf(direction);
    auto children = ActiveChildren(*object);
    // Places are handed out from the low end of the axis, so these two directions need the first
    // child last.
    if (direction == LayoutDirection::left || direction == LayoutDirection::down) std::ranges::reverse(children);

    // Starts one gap short, as the last child has none after it: widths 100 and 50 with spacing 10
    // make 160.
    float length = -spacing;
    for (const auto* child : children) length += Rect::Of(*child).Size()[along] + spacing;

    float next = box.min[along] + (box.Size()[along] - length) * align[along];
    for (auto* child : children) {
        const Box own = Rect::Of(*child);
        Vec2 corner = box.min + (box.Size() - own.Size()) * align;
        corner[along] = next;
        // The anchor is where the pivot goes, and own.min leads from the pivot to the low corner.
        child->anchor = corner - own.min;
        next += own.Size()[along] + spacing;
    }
}

}  // namespace Engine
