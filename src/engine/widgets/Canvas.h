// The root of a tree of widgets, which covers the screen. Its space, and the world space of its widgets, is in layout
// units from the centre of the screen.
#pragma once

#include "engine/graphics/Drawable.h"

namespace Engine {

class Canvas : public Component, public DrawsOwnTree {
public:
    /// The least area. A screen of another shape shows more, never less.
    static constexpr Vec2 LeastSize{1280, 720};

    static Vec2 Size();
    /// From layout units to pixels from the top left of the screen.
    static Matrix ToScreen();

    /// The running canvases, back to front.
    static std::vector<Canvas*> All();
    /// Brings the anchors of all widgets up to date; for the Runtime.
    static void LayOutAll();

    void Describe(Fields& fields) override;

    int order = 0;

private:
    void OnCreated() override;
};

/// Lifts an element and its children: they draw and take taps above everything of a lower order on their canvas,
/// where the order is 0, and no mask above them cuts them.
class SortingOverride : public Component {
public:
    void Describe(Fields& fields) override;

    int order = 1;
};

/// Fades an element and its children. However faint, they take taps as before.
class AlphaGroup : public Component, public Fadeable {
public:
    void Describe(Fields& fields) override;
    void SetAlpha(float value) override { alpha = value; }

    float alpha = 1;
};

/// Cuts an element's children to its rectangle, for drawing and for taps. It must not be turned.
class Mask : public Component {};

}  // namespace Engine
