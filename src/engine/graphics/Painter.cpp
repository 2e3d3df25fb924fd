/*
 * Turns sprites, fills and triangle lists into vertices in screen pixels and packs them into
 * batches to be drawn in order. The drawing calls end in Add, which drops what cannot be seen,
 * premultiplies the colours and appends to the batch that BatchFor picks. Begin has to come first
 * in a frame, since it resets the count of used batches and makes the screen the outermost clip.
 * The clip stack and isAdditive stay as they are set, so a caller has to undo its own changes.
 */
#include "engine/graphics/Painter.h"

namespace Engine {
namespace {

constexpr int QuadIndices[] = {0, 1, 2, 0, 2, 3};

/// From this share of the screen on, the pixels cost more than a draw call, so they are drawn the cheapest way.
constexpr float LargeShare = 0.1f;

/// Beyond this, filtering skips texels and edges turn jagged.
constexpr float MostTexelsPerPixel = 2.05f;

/// How many draw calls something may slip under, to join an earlier one.
constexpr std::size_t LookBack = 6;

float Area(const Box& box) {
    return box.Size().x * box.Size().y;
}

// Boxes that lie apart give an empty box, not a negative one: 0 to 10 with 20 to 30 gives 20 to
// 20. Otherwise two negative sides would multiply to a positive area in Add.
Box Intersection(const Box& a, const Box& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    return {min, {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

void Include(Box& box, Vec2 point) {
    box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
    box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
}

/// Clockwise from the top left.
std::array<Vertex, 4> Quad(const Matrix& toScreen, const Box& area, const Box& uv, Color top, Color bottom) {
    return {{{toScreen.Apply({area.min.x, area.max.y}), uv.min, top},
             {toScreen.Apply(area.max), {uv.max.x, uv.min.y}, top},
             {toScreen.Apply({area.max.x, area.min.y}), uv.max, bottom},
             {toScreen.Apply(area.min), {uv.min.x, uv.max.y}, bottom}}};
}

// Half transparent red becomes 128, 0, 0, 128. When additive, its alpha is 0 instead, so
// premultiplied blending adds the red without dimming what is behind.
std::array<std::uint8_t, 4> Premultiplied(const Color& color, bool isAdditive) {
    const float alpha = Clamp(color.a, 0, 1);
    const auto byte = [&](float channel) { return std::uint8_t(Clamp(channel, 0, 1) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(isAdditive ? 0 : 1)};
}

}  // namespace

Box Transformed(const Matrix& matrix, const Box& area) {
    const Vec2 across = matrix.xAxis * area.Size().x;
    const Vec2 up = matrix.yAxis * area.Size().y;
    // Absolute values make the box hold for turned and mirrored matrices. A unit square turned by
    // 45 degrees gets sides of about 1.41.
    const Vec2 half = Vec2(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)) * 0.5f;
    const Vec2 center = matrix.Apply(area.Center());
    return {center - half, center + half};
}

void Painter::Begin(Vec2 screenSize) {
    // The batches themselves stay, so that BatchFor can fill their vectors again without
    // allocating.
    used = 0;
    clips.assign(1, {{0, 0}, screenSize});
    isAdditive = false;
}

void Painter::Draw(Sprite sprite, const Matrix& toScreen, Color tint) {
    Draw(sprite, toScreen, sprite.Bounds(), tint);
}

void Painter::Draw(Sprite sprite, const Matrix& toScreen, const Box& area, Color tint) {
    const auto& frame = sprite.Source();
    if (!sprite) return;
    if (frame.half) {
        const Vec2 texelsPerPixel = frame.uv.Size() * frame.texture->Size() / (area.Size() * toScreen.Scale());
        // Both directions must be shrunk this far before the half size picture is used. With 512
        // texels on 200 pixels each way the ratio is 2.56, and the half brings it to 1.28. The
        // call below tests again, so a half that has its own half can step down further.
        if (std::min(texelsPerPixel.x, texelsPerPixel.y) > MostTexelsPerPixel) {
            const auto stretched = [&](Vec2 point) {
                return area.min + (point - frame.bounds.min) / frame.bounds.Size() * area.Size();
            };
            // The half's bounds may differ from the full picture's, so they are carried over to
            // `area` in proportion instead of using `area` itself.
            const Box& bounds = frame.half->bounds;
            return Draw(Sprite(*frame.half), toScreen, {stretched(bounds.min), stretched(bounds.max)}, tint);
        }
    }
    Add(frame.texture, Quad(toScreen, area, frame.uv, tint, tint), QuadIndices, frame.isOpaque);
}

void Painter::DrawSliced(Sprite sprite, const Matrix& toScreen, const Box& area, Color tint, float borderScale) {
    if (!sprite.IsSliced()) return Draw(sprite, toScreen, area, tint);
    const auto& frame = sprite.Source();
    const auto [left, top, right, bottom] = frame.borders;
    // Two borders of 20 in a room of 30 get the scale 0.75, so they take 15 each and the middle
    // shrinks to nothing instead of the borders crossing. Without borders the result is 0, which
    // avoids a division by zero. Each direction is fitted by itself.
    const auto fit = [&](float room, float borders) { return borders > 0 ? Clamp(room / borders, 0, borderScale) : 0; };
    const Vec2 scale{fit(area.Size().x, left + right), fit(area.Size().y, top + bottom)};
    const Vec2 uvPerPixel = frame.uv.Size() / sprite.Size();

    // The grid's lines, from the top left.
    const Vec2 lines[] = {{area.min.x, area.max.y},
                          {area.min.x + left * scale.x, area.max.y - top * scale.y},
                          {area.max.x - right * scale.x, area.min.y + bottom * scale.y},
                          {area.max.x, area.min.y}};
    const Vec2 uvs[] = {frame.uv.min, frame.uv.min + Vec2(left, top) * uvPerPixel,
                        frame.uv.max - Vec2(right, bottom) * uvPerPixel, frame.uv.max};
    std::array<Vertex, 16> vertices;
    // Nine cells of two triangles each need 54 indices; the 16 vertices are shared between cells.
    std::array<int, 54> indices;
    auto nextIndex = indices.begin();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int corner = row * 4 + column;
            vertices[corner] = {toScreen.Apply({lines[column].x, lines[row].y}), {uvs[column].x, uvs[row].y}, tint};
            // The last row and column only close the cells before them. A cell's corners are at
            // offsets 0, 1, 5 and 4, as a row holds four vertices.
            if (row == 3 || column == 3) continue;
            for (const int offset : {0, 1, 5, 0, 5, 4}) *nextIndex++ = corner + offset;
        }
    }
    Add(frame.texture, vertices, indices, frame.isOpaque);
}

void Painter::DrawFan(Sprite sprite, const Matrix& toScreen, const Box& area, std::span<const Vec2> fan, Color tint) {
    const Box& uv = sprite.Source().uv;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const Vec2 point : fan) {
        const int index = int(vertices.size());
        // The fan's y runs up but the texture's runs down, hence `1 - point.y`.
        vertices.push_back(
            {toScreen.Apply(area.min + area.Size() * point), uv.min + uv.Size() * Vec2(point.x, 1 - point.y), tint});
        // From the third point on, each adds a triangle with the first point and the one before
        // it, so five points give three. Fewer than three leave no indices, and DrawTriangles then
        // draws nothing.
        if (index >= 2) indices.insert(indices.end(), {0, index - 1, index});
    }
    DrawTriangles(sprite.Source().texture, vertices, indices);
}

void Painter::Fill(const Matrix& toScreen, const Box& area, Color top, Color bottom) {
    Add(nullptr, Quad(toScreen, area, {}, top, bottom), QuadIndices, true);
}

void Painter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // Add reads the first vertex unasked, so whoever passes indices must pass vertices as well.
    if (!indices.empty()) Add(texture, vertices, indices, false);
}

void Painter::PushClip(const Box& pixels) {
    // Intersecting with the present clip means that an inner clip can never widen an outer one.
    clips.push_back(Intersection(clips.back(), pixels));
}

void Painter::PopClip() {
    // The screen's clip must stay: Add measures sizes against it, and the others read the top of
    // the stack.
    if (clips.size() > 1) clips.pop_back();
}

bool Painter::IsVisible(const Matrix& toScreen, const Box& area) const {
    return Transformed(toScreen, area).Overlaps(clips.back());
}

void Painter::Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                  bool isSolid) {
    Box bounds{vertices[0].position, vertices[0].position};
    float leastAlpha = 1, mostAlpha = 0;
    for (const auto& vertex : vertices) {
        Include(bounds, vertex.position);
        leastAlpha = std::min(leastAlpha, vertex.color.a);
        mostAlpha = std::max(mostAlpha, vertex.color.a);
    }
    // Only the bounds are cut here. The vertices keep their places, and the batch's clip has to
    // confine the pixels.
    bounds = Intersection(bounds, clips.back());
    // Written as a negation so that an area that is not a number is dropped too.
    if (mostAlpha <= 0 || !(Area(bounds) > 0)) return;

    // On a 1920 by 1080 screen the limit is 207360 pixels, so a full-width bar 100 pixels high, at
    // 192000, still counts as small.
    const bool isLarge = Area(bounds) > LargeShare * Area(clips.front());
    // A small plain fill takes the last batch's texture and points at its white texel, so that it
    // need not start a batch of its own between two sprites of one atlas.
    const bool borrowsWhite =
        !texture && !isLarge && used > 0 && batches[used - 1].texture && batches[used - 1].texture->white.has_value();
    if (borrowsWhite) texture = batches[used - 1].texture;

    // One vertex below full alpha is enough to need blending. Small things are not marked opaque
    // even if they are, so that they can share a batch with blended ones.
    auto& batch = BatchFor(texture, bounds, isSolid && isLarge && leastAlpha >= 1 && !isAdditive);
    // Indices count from the batch's start: in a batch that holds 4 points, a quad's 0, 1, 2, 0,
    // 2, 3 become 4, 5, 6, 4, 6, 7.
    const int first = int(batch.points.size());
    for (const int index : indices) batch.indices.push_back(first + index);
    for (const auto& [position, uv, color] : vertices) {
        batch.points.push_back({position, Premultiplied(color, isAdditive), borrowsWhite ? *texture->white : uv});
    }
    batch.covered.push_back(bounds);
}

// The reference may dangle after the next call, which can grow `batches`, so use it at once.
Painter::Batch& Painter::BatchFor(const Texture* texture, const Box& bounds, bool isOpaque) {
    const Box& clip = clips.back();
    // Order only shows where things overlap, so this may go under later batches that it does not touch.
    for (std::size_t back = 1; back <= std::min(used, LookBack); ++back) {
        auto& batch = batches[used - back];
        const bool isSameClip = batch.clip.min == clip.min && batch.clip.max == clip.max;
        // The match is tested before the overlap, because what is appended to a batch is still
        // drawn after its earlier contents. An overlap with a batch that does not match ends the
        // search, as going beneath that one would show.
        if (batch.texture == texture && batch.isOpaque == isOpaque && isSameClip) return batch;
        if (std::ranges::any_of(batch.covered, [&](const Box& other) { return other.Overlaps(bounds); })) break;
    }
    if (used == batches.size()) batches.emplace_back();
    auto& batch = batches[used++];
    batch.texture = texture;
    batch.clip = clip;
    batch.isOpaque = isOpaque;
    batch.points.clear();
    batch.indices.clear();
    batch.covered.clear();
    return batch;
}

}  // namespace Engine
