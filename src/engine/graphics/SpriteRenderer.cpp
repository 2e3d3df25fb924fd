/*
 * Draws a sprite, or a plain fill without one, as a grid of tiles. Tile gives the first tile in
 * art pixels, and both the bounds and the drawing build on it.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Painter.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(NAMED(sprite, size, repeat, bottomColor));
}

Box SpriteRenderer::Tile() const {
    if (!size) return sprite.Bounds();
    const Vec2 pixels = *size * ArtPixelsPerUnit;
    // Scales around the pivot: bounds from -32 to 32 stretched to 128 pixels start at -64. Without
    // a sprite the box is centred.
    const Vec2 corner = sprite ? sprite.Bounds().min / sprite.Size() * pixels : pixels / -2.0f;
    return {corner, corner + pixels};
}

Box SpriteRenderer::LocalBounds() const {
    Box all = Tile();
    const Vec2 extra = all.Size() * Vec2(repeat[0] - 1, repeat[1] - 1);
    // Repeats go right and down from the first tile: 3 by 2 tiles of 64 pixels add 128 to the
    // right and 64 below.
    all.max.x += extra.x;
    all.min.y -= extra.y;
    return Transformed(ArtPixelsToUnits, all);
}

Box SpriteRenderer::WorldBounds() const {
    return Transformed(object->WorldMatrix(), LocalBounds());
}

void SpriteRenderer::OnDraw(Painter& painter, const Matrix& toScreen, Color tint) {
    if (!painter.IsVisible(toScreen * UnitsToArtPixels, LocalBounds())) return;
    const Box tile = Tile();
    if (!sprite) return painter.Fill(toScreen, tile, color * tint, bottomColor.value_or(color) * tint);
    // Neighbours work out their shared edge alike, so that no crack opens between them.
    const auto corner = [&](int column, int row) { return tile.min + tile.Size() * Vec2(column, -row); };
    for (int row = 0; row < repeat[1]; ++row) {
        for (int column = 0; column < repeat[0]; ++column) {
            // With y up, the lower left corner and the upper right one, a row higher.
            painter.DrawSliced(sprite, toScreen, {corner(column, row), corner(column + 1, row - 1)}, color * tint);
        }
    }
}

}  // namespace Engine
