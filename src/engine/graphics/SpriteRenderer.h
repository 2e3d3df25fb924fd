// Shows a sprite with its pivot on the object or, without one, a rectangle of plain colour.
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

class SpriteRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// What it covers, repeats included, in the object's own units.
    Box LocalBounds() const;
    Box WorldBounds() const;

    Sprite sprite;
    /// In units. Stretches or nine-slices the sprite to that size; without a sprite, a rectangle around the object.
    std::optional<Vec2> size;
    std::array<int, 2> repeat{1, 1};   ///< How many copies lie edge to edge, rightwards and downwards.
    std::optional<Color> bottomColor;  ///< Shades a rectangle from `color` at its top to this.

private:
    void OnDraw(Painter& painter, const Matrix& toScreen, Color tint) override;
    /// One copy, in art pixels.
    Box Tile() const;
};

}  // namespace Engine
