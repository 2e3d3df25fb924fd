// Collects the triangles of one frame, back to front, into as few draw calls as it can. It needs no window.
// Every `toScreen` maps the caller's space, y up, to pixels from the top left of the screen. What is off the screen
// or fully transparent is dropped.
#pragma once

#include <array>
#include <span>

#include "engine/graphics/Sprite.h"

namespace Engine {

struct Vertex {
    Vec2 position{0, 0};  ///< Screen pixels.
    Vec2 uv{0, 0};        ///< From (0, 0) at the texture's top left to (1, 1).
    Color color;
};

class Painter {
public:
    /// One draw call.
    struct Batch {
        struct Point {
            Vec2 position;
            std::array<std::uint8_t, 4> color;  ///< Premultiplied.
            Vec2 uv;
        };

        const Texture* texture = nullptr;  ///< Null for plain colour.
        Box clip;
        bool isOpaque = false;  ///< Needs no blending.
        std::vector<Point> points;
        std::vector<int> indices;
        std::vector<Box> covered;  ///< The bounds of each thing in it.
    };

    /// Forgets the last frame.
    void Begin(Vec2 screenSize);

    /// With its pivot at the origin, one art pixel to a unit of the caller's space.
    void Draw(Sprite sprite, const Matrix& toScreen, Color tint = {});
    /// Stretched over `area`.
    void Draw(Sprite sprite, const Matrix& toScreen, const Box& area, Color tint);
    /// Over `area`, with its borders at `borderScale` times their size, or smaller where they would not fit. A sprite
    /// without borders is stretched.
    void DrawSliced(Sprite sprite, const Matrix& toScreen, const Box& area, Color tint, float borderScale = 1);
    /// The part of the stretched sprite inside a fan of triangles around `fan[0]`; for partly filled pictures. The
    /// points run from (0, 0) at the bottom left of `area` to (1, 1). An empty sprite gives plain colour.
    void DrawFan(Sprite sprite, const Matrix& toScreen, const Box& area, std::span<const Vec2> fan, Color tint);

    void Fill(const Matrix& toScreen, const Box& area, Color color) { Fill(toScreen, area, color, color); }
    void Fill(const Matrix& toScreen, const Box& area, Color top, Color bottom);

    /// Three indices to a triangle. A null texture gives plain colour.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

    /// Confines drawing to those pixels, within the present clip, until the matching PopClip.
    void PushClip(const Box& pixels);
    void PopClip();
    /// Whether anything of `area` could be seen.
    bool IsVisible(const Matrix& toScreen, const Box& area) const;

    bool isAdditive = false;  ///< While set, what is drawn adds its light and hides nothing.

    std::span<const Batch> Batches() const { return {batches.data(), used}; }

private:
    void Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices, bool isSolid);
    Batch& BatchFor(const Texture* texture, const Box& bounds, bool isOpaque);

    std::vector<Batch> batches;  ///< Those from `used` on are kept for their memory.
    std::size_t used = 0;
    std::vector<Box> clips{Box{}};  ///< The first is the screen.
};

/// The smallest box around `area` once it is transformed.
Box Transformed(const Matrix& matrix, const Box& area);

}  // namespace Engine
