// A sprite or a plain colour over a widget's rectangle. In a rectangle without size, the sprite has its own size and
// its pivot on the object.
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// How `fillAmount` cuts the picture: from the left, or clockwise from the top.
NAMED_ENUM(FillMethod, none, horizontal, radial)

class Image : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// As on a disabled button.
    void DrawGrey(Painter& painter, const Matrix& toScreen, Color tint);

    Sprite sprite;  ///< Nine-sliced when it has borders.
    FillMethod fillMethod = FillMethod::none;
    float fillAmount = 1;
    bool grey = false;

private:
    void OnDraw(Painter& painter, const Matrix& toScreen, Color tint) override;
    void DrawTiled(Painter& painter, Sprite shown, const Matrix& toScreen, const Box& area, Color tint) const;

    Sprite greySprite;  ///< Takes the place of the greyed sprite.
    bool tiled = false;
    float borderScale = 1;
};

}  // namespace Engine
