/*
 * Works out the rectangles of widgets and sets the anchors of their objects. Of climbs through the
 * parents as far as a size depends on them, while the layout calls go down the tree, handing each
 * child its parent's box. Both take stretched sizes from SizeIn, so they agree.
 */
#include "engine/widgets/Rect.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/LayoutGroup.h"

namespace Engine {
namespace {

/// In reading order, three to a row.
NAMED_ENUM(NamedFraction, topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight)

Box Around(Vec2 pivot, Vec2 size) {
    // The box is relative to the pivot, which lies at the origin: a size of 100 x 40 with a
    // central pivot runs from (-50, -20) to (50, 20).
    return {-pivot * size, (1.0f - pivot) * size};
}

Box ParentBox(const Object& object) {
    return object.Parent() ? Rect::Of(*object.Parent()) : Around(Fraction(), Canvas::Size());
}

}  // namespace

REGISTER_COMPONENT(Rect);

void Read(const Data& data, Fraction& value) {
    if (!data.IsString()) return Read(data, static_cast<Vec2&>(value));
    const int index = int(Read<NamedFraction>(data));
    // The column gives x and the row gives y, counted from the top: topRight is 2 and becomes (1,
    // 1), left is 3 and becomes (0, 0.5).
    value = {float(index % 3) / 2, 1 - float(index / 3) / 2};
}

void Rect::Describe(Fields& fields) {
    fields.Add(NAMED(anchor, pivot, size, stretch, insets));
}

void Rect::OnCreated() {
    // Starts at the parent, so that a layout group there takes in the new child. Whatever an
    // earlier pass has placed is skipped, which saves laying out the same tree for each widget in
    // it.
    if (!isPlaced) LayOut(object->Parent() ? *object->Parent() : *object);
}

Box Rect::Of(const Object& object) {
    const auto* rect = object.Get<Rect>();
    if (!rect) return Around(Fraction(), ParentBox(object).Size());
    return Around(rect->pivot, rect->stretch == Stretch::none ? rect->size : rect->SizeIn(ParentBox(object).Size()));
}

void Rect::LayOut(Object& object) {
    // The object's own place is settled by its parent, which may be a layout group.
    if (!object.Parent()) Place(object, ParentBox(object));
    LayOutChildren(object, Of(object), true);
}

void Rect::LayOutActive(Object& root) {
    LayOutChildren(root, Place(root, ParentBox(root)), false);
}

void Rect::LayOutChildren(Object& object, const Box& box, bool evenInactive) {
    for (auto* child : object.Children()) {
        if (evenInactive || child->IsActiveSelf()) LayOutChildren(*child, Place(*child, box), evenInactive);
    }
    // Comes after the children are placed, because it overwrites the anchors that Place gave them.
    if (const auto* group = object.Get<LayoutGroup>()) group->Arrange(box);
}

Box Rect::Place(Object& object, const Box& parent) {
    auto* rect = object.Get<Rect>();
    if (!rect) {
        object.anchor = parent.Center();
        return Around(Fraction(), parent.Size());
    }
    const Vec2 size = rect->SizeIn(parent.Size());
    const Vec2 lowInsets{rect->insets[0], rect->insets[3]};
    for (const int axis : {0, 1}) {
        // On a stretched axis the anchor lands on the pivot: in a parent 400 wide, insets of 20
        // and 30 leave 350, so a central pivot lies 20 + 175 = 195 from the left.
        const float offset = rect->Stretches(axis) ? lowInsets[axis] + rect->pivot[axis] * size[axis]
                                                   : rect->anchor[axis] * parent.Size()[axis];
        object.anchor[axis] = parent.min[axis] + offset;
    }
    rect->isPlaced = true;
    return Around(rect->pivot, size);
}

bool Rect::Stretches(int axis) const {
    return stretch == Stretch::both || stretch == (axis == 0 ? Stretch::x : Stretch::y);
}

Vec2 Rect::SizeIn(Vec2 parentSize) const {
    // The share is taken of what the insets leave, not of the whole parent.
    const Vec2 stretched = (parentSize - Vec2(insets[0] + insets[2], insets[1] + insets[3])) * share;
    return {Stretches(0) ? stretched.x : size.x, Stretches(1) ? stretched.y : size.y};
}

}  // namespace Engine
