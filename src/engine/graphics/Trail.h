// A ribbon along the way that its object has lately come, in the world.
#pragma once

#include <deque>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

class Trail : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Clear() { points.clear(); }

    bool emitting = true;  ///< While false, what was laid fades away and nothing is added.

private:
    struct Point {
        Vec2 position;
        float age = 0;
        bool startsRibbon = false;
    };

    void OnLateFrame() override;
    void OnDisable() override { Clear(); }
    void OnDraw(Painter& painter, const Matrix& toScreen, Color tint) override;

    Sprite sprite;      ///< Stretched along the ribbon, its right edge at the head. Without one, plain colour.
    float time = 0.3f;  ///< Seconds that a point lasts.
    float width = 1;    ///< Units, at the head.
    float endWidth = 0;
    Color endColor{1, 1, 1, 0};  ///< Multiplies `color` at the tail.

    std::deque<Point> points;  ///< Oldest first.
    bool wasEmitting = false;
};

}  // namespace Engine
