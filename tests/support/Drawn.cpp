/*
 * Draws a widget's own drawables into a private painter and joins the boxes that the resulting
 * batches cover, so a test can measure what is drawn without rendering a frame.
 */
#include "support/Drawn.h"

#include <glm/common.hpp>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Painter.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Rect.h"

using namespace Engine;

namespace {

/// As the canvas places it, from its own object down.
Matrix ToScreen(const Object& widget) {
    Matrix matrix = widget.LocalMatrix();
    // The object that holds the canvas still contributes its matrix before the loop stops; without
    // a canvas the walk ends at the root. Parents multiply on the left, so they apply after their
    // children.
    for (const Object* at = &widget; !at->Get<Canvas>() && at->Parent();) {
        at = at->Parent();
        matrix = at->LocalMatrix() * matrix;
    }
    return Canvas::ToScreen() * matrix;
}

}  // namespace

Box DrawnBounds(const Object& widget) {
    Painter painter;
    painter.Begin(Device::ScreenSize());
    for (const auto& component : widget.Components()) {
        if (auto* drawable = component->As<Drawable>()) drawable->Draw(painter, ToScreen(widget));
    }
    // Unset until the first box, so that a default box does not stretch the union towards the
    // origin.
    std::optional<Box> bounds;
    for (const auto& batch : painter.Batches()) {
        for (const Box& box : batch.covered) {
            bounds = bounds ? Box{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
        }
    }
    return bounds.value_or(Box{});
}

Box ScreenBox(const Object& widget) {
    return Transformed(ToScreen(widget), Rect::Of(widget));
}
