// The base of components that are seen. The same one draws in the world, where 64 art pixels are a unit, and among
// widgets, where an art pixel is a layout unit.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Painter;

/// For components whose opacity an Animator can key.
class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual void SetAlpha(float alpha) = 0;
};

/// Marks a component, such as a canvas, that draws its object and everything below it. The world leaves those out.
class DrawsOwnTree {
public:
    virtual ~DrawsOwnTree() = default;
};

class Drawable : public Component, public Fadeable {
public:
    void Describe(Fields& fields) override;
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// `toScreen` maps art pixels around the object to the screen; `tint` comes on top of `color`.
    void Draw(Painter& painter, const Matrix& toScreen, Color tint = {});

    bool IsAmongWidgets() const { return object->GetInParents<DrawsOwnTree>() != nullptr; }

    int order = 0;  ///< In the world, higher ones are in front, and equal ones follow the tree. Widgets ignore it.
    Color color;
    bool additive = false;  ///< Adds its light to what is behind it.

protected:
    /// This frame's length on the Timeline of its object or the nearest above; without one, in engine time.
    float FrameTime() const;

    /// Applies both `color` and `tint`.
    virtual void OnDraw(Painter& painter, const Matrix& toScreen, Color tint) = 0;
};

/// Draws every running Drawable outside the widgets, as the main camera sees it.
void DrawWorld(Painter& painter);

}  // namespace Engine
