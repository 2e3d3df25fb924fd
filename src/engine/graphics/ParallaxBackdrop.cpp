/*
 * Paints a sky gradient and rows of repeated sprites behind the world, at speeds that depend on
 * each layer's parallax. OnDraw gathers the view into a Stage, paints the sky, then goes through
 * the layers from back to front, laying each one's plain colour before its row. Horizon tells how
 * far down the sky and the colours need to reach, given what later layers will cover. OnFrame
 * advances the age that moves drifting layers.
 */
#include "engine/graphics/ParallaxBackdrop.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/time/Time.h"

namespace Engine {

REGISTER_COMPONENT(ParallaxBackdrop);

namespace {

constexpr float ShakeMargin = 0.1f;  ///< Of the view's size, painted beyond each edge for a camera that is turned.
constexpr float FillOverlap = 0.1f;  ///< Units that plain colour reaches up behind a strip, so that no line shows.
constexpr float SkyParallax = 0.12f;

}  // namespace

// What the helpers share during one OnDraw. It holds a reference to the painter, so it must not
// outlive that call.
struct ParallaxBackdrop::Stage {
    // A layer with parallax 1 keeps its world size, and one with 0 grows with the view and so
    // looks the same at any zoom. At zoom 1.5 and parallax 0.5 the result is 1.25.
    float Magnification(const Layer& layer) const { return Lerp(zoom, 1.0f, layer.parallax.x); }

    float Foot(const Layer& layer) const {
        // With a lift of 4 and a vertical parallax of 0.25, the layer rises by 3 and so falls
        // behind the view by only 1.
        return layer.position.y * Magnification(layer) + lift * (1 - layer.parallax.y);
    }

    void Band(float bottom, float top, Color bottomColor, Color topColor) const {
        // Callers rely on this to drop bands that end below the horizon.
        if (top <= bottom) return;
        painter.Fill(toScreen, {{area.min.x, bottom}, {area.max.x, top}}, topColor * tint, bottomColor * tint);
    }

    Painter& painter;
    Matrix toScreen;  ///< From the world.
    Color tint;
    Box area;  ///< To be covered.
    float zoom;
    float lift;  ///< How far the ground is below the view.
};

void ParallaxBackdrop::SkyStop::Describe(Fields& fields) {
    fields.Add(NAMED(height, color));
}

void ParallaxBackdrop::Layer::Describe(Fields& fields) {
    fields.Add(NAMED(sprite, position, parallax, spacing, drift, scale, color, fill));
}

void ParallaxBackdrop::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(NAMED(viewHeight, sky, layers));
}

void ParallaxBackdrop::OnFrame() {
    age += Time::Delta();
}

// The matrix passed in is ignored, so the place of the object itself has no effect; all is laid
// out from the camera's view.
void ParallaxBackdrop::OnDraw(Painter& painter, const Matrix&, Color tint) {
    const Camera* camera = Camera::Main();
    if (!camera) return;

    const Box view = camera->View();
    // A view of 32 by 18 is covered as 38.4 by 21.6.
    const Vec2 margin = view.Size() * ShakeMargin;
    const Stage stage{.painter = painter,
                      .toScreen = camera->WorldToScreen(),
                      .tint = tint,
                      .area = {view.min - margin, view.max + margin},
                      .zoom = view.Size().y / viewHeight,
                      .lift = std::max(view.min.y, 0.0f)};

    DrawSky(stage);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        // The colour stops where a later fill takes over, which saves painting the same pixels
        // twice. After the last layer, `i + 1` gives an empty rest, and the band reaches the
        // bottom of the area.
        if (layer.fill) stage.Band(Horizon(stage, i + 1), stage.Foot(layer) + FillOverlap, *layer.fill, *layer.fill);
        DrawRow(stage, layer);
    }
}

void ParallaxBackdrop::DrawSky(const Stage& stage) const {
    if (sky.empty()) return;

    float bottom = Horizon(stage, 0);
    // Starting with the first stop's own colour keeps the sky flat beneath that stop.
    Color below = sky.front().color;
    for (const SkyStop& stop : sky) {
        const float top = stop.height * stage.zoom + stage.lift * (1 - SkyParallax);
        stage.Band(bottom, top, below, stop.color);
        // This moves on even if the band was skipped, so a gradient that starts below the horizon
        // keeps its slope. The stops have to run from low to high.
        bottom = top;
        below = stop.color;
    }
    stage.Band(bottom, stage.area.max.y, below, below);
}

void ParallaxBackdrop::DrawRow(const Stage& stage, const Layer& layer) const {
    const float width = layer.sprite.Size().x * std::abs(layer.scale.x) / ArtPixelsPerUnit;
    // Without this, a layer with no spacing of its own would divide by zero below.
    if (width <= 0) return;

    const float spacing = layer.spacing > 0 ? layer.spacing : width;
    const float magnification = stage.Magnification(layer);
    const float middle = stage.area.Center().x;
    // The offset from the view's middle to a copy, at most half a spacing either way. With
    // position 3, no drift, middle 100, parallax 0.5 and spacing 20, it is -47 brought to -7.
    const float nearest = std::remainder(layer.position.x + layer.drift * age - middle * layer.parallax.x, spacing);
    // The row is magnified later, so the half width is divided by that first. A half width of 16,
    // magnification 1, width 8 and spacing 10 give a reach of 3, which makes 7 copies.
    const int reach = int(std::ceil((stage.area.Size().x / 2 / magnification + width) / spacing));

    // The copies are placed around the middle of the view, where floats are fine enough for their edges to meet.
    const Matrix row = stage.toScreen * Matrix::From({middle, stage.Foot(layer)}, 0, Vec2(magnification));
    for (int copy = -reach; copy <= reach; ++copy) {
        const Matrix place = Matrix::From({nearest + float(copy) * spacing, 0}, 0, layer.scale / ArtPixelsPerUnit);
        stage.painter.Draw(layer.sprite, row * place, layer.color * stage.tint);
    }
}

// The highest foot among the filled layers from `first` on, but no lower than the area's bottom.
// Layers without a fill do not count, as one can see between and below their sprites.
float ParallaxBackdrop::Horizon(const Stage& stage, std::size_t first) const {
    float horizon = stage.area.min.y;
    for (const Layer& layer : std::span(layers).subspan(first)) {
        if (layer.fill) horizon = std::max(horizon, stage.Foot(layer));
    }
    return horizon;
}

}  // namespace Engine
