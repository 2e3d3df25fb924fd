/*
 * Draws a sprite or a plain colour over the widget's rectangle. OnDraw first picks the sprite and
 * the area, then takes one of four ways: a partial fill, a plain fill, tiles or slices. Partial
 * fills and tiles both go through fans, whose points are fractions of a box.
 */
#include "engine/widgets/Image.h"

#include <glm/common.hpp>

#include "engine/graphics/Painter.h"
#include "engine/widgets/Rect.h"

namespace Engine {
namespace {

/// Where a ray from the centre of the unit square leaves it; `turns` counts clockwise from the top.
Vec2 OnSquare(float turns) {
    const Vec2 ray = Direction(90 - 360 * turns);
    // Dividing by the longer component carries the ray to the edge: an eighth of a turn gives
    // (0.71, 0.71), which ends at the corner (1, 1).
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

std::vector<Vec2> FilledPart(FillMethod method, float amount) {
    if (method == FillMethod::horizontal) return {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
    std::vector<Vec2> fan{{0.5f, 0.5f}, OnSquare(0)};
    // Adds the corners that the sweep has passed, or the fan would cut them off: an amount of 0.4
    // adds those at 0.125 and 0.375.
    for (float corner = 0.125f; corner < amount; corner += 0.25f) fan.push_back(OnSquare(corner));
    fan.push_back(OnSquare(amount));
    return fan;
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(NAMED(sprite, fillMethod, fillAmount, grey, greySprite, tiled, borderScale));
}

void Image::DrawGrey(Painter& painter, const Matrix& toScreen, Color tint) {
    const bool wasGrey = std::exchange(grey, true);
    Draw(painter, toScreen, tint);
    grey = wasGrey;
}

void Image::OnDraw(Painter& painter, const Matrix& toScreen, Color tint) {
    tint = tint * color;
    const Sprite shown = !grey || !sprite ? sprite : greySprite ? greySprite : sprite.Grey();
    Box area = Rect::Of(*object);
    if (area.Size() == Vec2(0)) area = shown.Bounds();
    if (area.Size().x <= 0 || area.Size().y <= 0) return;

    // This case comes first, so a partly filled image is neither tiled nor sliced. At 0 it draws
    // nothing.
    if (fillMethod != FillMethod::none && fillAmount < 1) {
        if (fillAmount > 0) painter.DrawFan(shown, toScreen, area, FilledPart(fillMethod, fillAmount), tint);
    } else if (!shown) {
        painter.Fill(toScreen, area, tint);
    } else if (tiled) {
        DrawTiled(painter, shown, toScreen, area, tint);
    } else {
        painter.DrawSliced(shown, toScreen, area, tint, borderScale);
    }
}

void Image::DrawTiled(Painter& painter, Sprite shown, const Matrix& toScreen, const Box& area, Color tint) const {
    const Vec2 tile = shown.Size();
    for (float y = area.min.y; y < area.max.y; y += tile.y) {
        for (float x = area.min.x; x < area.max.x; x += tile.x) {
            const Vec2 corner{x, y};
            // Cuts the tiles at the right and top edges instead of squeezing them: 100-unit tiles
            // over a width of 250 give the third a part of 0.5.
            const Vec2 part = glm::min((area.max - corner) / tile, 1.0f);
            const std::array<Vec2, 4> fan{{{0, 0}, {part.x, 0}, part, {0, part.y}}};
            painter.DrawFan(shown, toScreen, {corner, corner + tile}, fan, tint);
        }
    }
}

}  // namespace Engine
