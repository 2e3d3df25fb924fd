/*
 * Records where the object is drawn, frame by frame, and draws a strip of quads through those
 * places. OnLateFrame ages the points, drops old ones from the front and adds new ones at the
 * back, so the deque stays sorted by age. OnDraw takes width, colour and texture coordinate from a
 * point's age alone. Points are in world space, which is why it uses the main camera's matrix and
 * not the one it is handed.
 */
#include "engine/graphics/Trail.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"

namespace Engine {

REGISTER_COMPONENT(Trail);

/// Units between points; closer ones would only make the ribbon's direction jitter.
static constexpr float LeastSpacing = 0.05f;

void Trail::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(NAMED(sprite, time, width, endWidth, endColor, emitting));
}

void Trail::OnLateFrame() {
    const float seconds = FrameTime();
    // With a `time` of 0.3 and ages 0.35, 0.31 and 0.2, the first point goes and the one of 0.31
    // stays, since its successor is still young enough.
    for (auto& point : points) point.age += seconds;
    // One expired point stays as the tip of the tail, so that the ribbon does not shorten in jumps.
    while (!points.empty() && points[std::min<std::size_t>(1, points.size() - 1)].age >= time) points.pop_front();

    const Vec2 here = object->DrawnMatrix().origin;
    // Emitting anew starts a separate ribbon, so no quad bridges the way travelled in between.
    const bool startsRibbon = !wasEmitting || points.empty();
    if (emitting && (startsRibbon || glm::distance(here, points.back().position) >= LeastSpacing)) {
        points.push_back({here, 0, startsRibbon});
    }
    wasEmitting = emitting;
}

void Trail::OnDraw(Painter& painter, const Matrix&, Color tint) {
    if (points.size() < 2 || !Camera::Main()) return;
    const Matrix toScreen = Camera::Main()->WorldToScreen();
    const Box& uv = sprite.Source().uv;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& point = points[i];
        const bool hasBefore = i > 0 && !point.startsRibbon;
        const bool hasAfter = i + 1 < points.size() && !points[i + 1].startsRibbon;
        // The direction runs from the point before to the point after within the same ribbon; the
        // flags count as 0 or 1 in the index.
        const Vec2 way = points[i + hasAfter].position - points[i - hasBefore].position;
        const float spent = Clamp(point.age / time, 0, 1);
        // The perpendicular of `way`, as long as the ribbon is wide. The lower limit avoids
        // dividing by zero for a point without neighbours.
        const Vec2 side = Vec2(-way.y, way.x) / std::max(glm::length(way), LeastSpacing) * Lerp(width, endWidth, spent);
        const Color shade = color * tint * Lerp(Color{}, endColor, spent);
        const float u = Lerp(uv.max.x, uv.min.x, spent);

        const int first = int(vertices.size());
        vertices.push_back({toScreen.Apply(point.position + side / 2.0f), {u, uv.min.y}, shade});
        vertices.push_back({toScreen.Apply(point.position - side / 2.0f), {u, uv.max.y}, shade});
        // Each point adds two vertices, so first - 2 and first - 1 are the previous point's. For
        // `first` = 2 the triangles are 0, 2, 3 and 0, 3, 1.
        if (hasBefore) indices.insert(indices.end(), {first - 2, first, first + 1, first - 2, first + 1, first - 1});
    }
    painter.DrawTriangles(sprite.Source().texture, vertices, indices);
}

}  // namespace Engine
