// The rectangle of a widget, in layout units. Object::position is how far its pivot lies from its anchor.
// A widget without one fills its parent.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A point of a rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
struct Fraction : Vec2 {
    Fraction(float x = 0.5f, float y = 0.5f) : Vec2(x, y) {}
};

/// [x, y], or a name such as "center", "left" or "topRight".
void Read(const Data& data, Fraction& value);

NAMED_ENUM(Stretch, none, x, y, both)

class Rect : public Component {
public:
    /// The rectangle of any object, in its own space. Always up to date.
    static Box Of(const Object& object);

    /// Brings the anchors of everything below `object` up to date. That happens by itself on creation and at the end
    /// of every frame; call it to read world positions right after changing a rectangle or a parent.
    static void LayOut(Object& object);
    /// The same for the active part of a canvas.
    static void LayOutActive(Object& root);

    void Describe(Fields& fields) override;

    Vec2 Size() const { return Of(*object).Size(); }
    float Width() const { return Size().x; }

    Fraction anchor;  ///< On the parent.
    Fraction pivot;   ///< On itself.
    Vec2 size{0, 0};  ///< On the axes that do not stretch.
    Stretch stretch = Stretch::none;
    std::array<float, 4> insets{};  ///< Left, top, right and bottom; on the axes that stretch.
    Vec2 share{1, 1};               ///< How much of a stretched axis it covers, from the left or the bottom.

private:
    void OnCreated() override;

    bool Stretches(int axis) const;
    Vec2 SizeIn(Vec2 parentSize) const;
    /// Sets the object's anchor and returns its rectangle.
    static Box Place(Object& object, const Box& parent);
    static void LayOutChildren(Object& object, const Box& box, bool evenInactive);

    bool isPlaced = false;
};

}  // namespace Engine
