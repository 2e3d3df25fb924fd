/*
 * Flattens the object tree of each canvas into a back-to-front list, carrying matrix, tint,
 * greyness and clip down from parent to child. Collect files the widgets of one canvas by sorting
 * order, and PlacedWidgets joins those orders canvas after canvas. VisibleWidgets filters that
 * list and DrawWidgets paints what is left. Nothing is kept between calls: each one walks the
 * trees again.
 */
#include "engine/widgets/WidgetTree.h"

#include <glm/common.hpp>
#include <map>

#include "engine/graphics/Painter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Rect.h"

namespace Engine {
namespace {

constexpr Color PressedTint{0.86f, 0.86f, 0.9f};
constexpr Color DisabledTint{0.85f, 0.83f, 0.88f};  ///< For what has no grey form.

using ByOrder = std::map<int, std::vector<PlacedWidget>>;

// A mask within a mask can only narrow the clip: 0 to 100 inside 50 to 150 leaves 50 to 100.
Box ClipBelow(const PlacedWidget& mask) {
    const Box box = Transformed(mask.matrix, Rect::Of(*mask.object));
    return mask.clip ? Box{glm::max(box.min, mask.clip->min), glm::min(box.max, mask.clip->max)} : box;
}

// Changes the copy that Collect hands on to the children, so a button's label and icon darken or
// turn grey with it.
void ShowState(const Button& button, PlacedWidget& widget) {
    if (button.transition == ButtonTransition::None) return;
    if (button.State() == ButtonState::Pressed) widget.tint = widget.tint * PressedTint;
    if (button.State() == ButtonState::Disabled) widget.isGrey = true;
}

/// `widget` arrives as the object's parent left it.
void Collect(Object& object, PlacedWidget widget, int order, ByOrder& found) {
    if (!object.IsActive()) return;
    widget.object = &object;
    widget.matrix = widget.matrix * object.LocalMatrix();
    if (const auto* group = object.Get<AlphaGroup>()) widget.tint.a *= group->alpha;
    if (const auto* button = object.Get<Button>()) ShowState(*button, widget);
    // A running override replaces the inherited order for the whole subtree and frees it from the
    // masks above. The order counts within its own canvas only, since each canvas has a separate
    // map.
    if (const auto* lift = object.Get<SortingOverride>(); lift && lift->IsRunning()) {
        order = lift->order;
        widget.clip.reset();
    }
    // Stored before its own mask takes effect, so a mask clips its children but not itself.
    // Parents go in ahead of their children and therefore lie behind them.
    found[order].push_back(widget);

    if (object.Get<Mask>()) widget.clip = ClipBelow(widget);
    for (auto* child : object.Children()) Collect(*child, widget, order, found);
}

bool HidesTheScreen(const PlacedWidget& widget) {
    const auto* image = widget.object->Get<Image>();
    if (!image || !image->IsRunning() || image->sprite || image->additive) return false;
    // Layout units are centred on zero, so two opposite corners stand for the whole screen. They
    // are pulled in by 0.01 to let rounding errors pass.
    const Vec2 corner = Canvas::Size() / 2.0f - 0.01f;
    return image->color.a * widget.tint.a >= 1 && image->fillAmount >= 1 && widget.Contains(corner) &&
           widget.Contains(-corner);
}

void Draw(Drawable& drawable, Painter& painter, const Matrix& toScreen, const PlacedWidget& widget) {
    if (!widget.isGrey) return drawable.Draw(painter, toScreen, widget.tint);
    if (auto* image = dynamic_cast<Image*>(&drawable)) return image->DrawGrey(painter, toScreen, widget.tint);
    drawable.Draw(painter, toScreen, widget.tint * DisabledTint);
}

}  // namespace

bool PlacedWidget::Contains(Vec2 point) const {
    const Vec2 scale = matrix.Scale();
    // A matrix with a zero scale has no inverse, and a widget without area contains no point.
    if (scale.x * scale.y == 0 || (clip && !clip->Contains(point))) return false;
    return Rect::Of(*object).Contains(matrix.Inverse().Apply(point));
}

std::vector<PlacedWidget> PlacedWidgets() {
    std::vector<PlacedWidget> all;
    for (const auto* canvas : Canvas::All()) {
        ByOrder found;
        Collect(*canvas->object, {}, 0, found);
        for (const auto& [order, widgets] : found) all.insert(all.end(), widgets.begin(), widgets.end());
    }
    return all;
}

std::vector<PlacedWidget> VisibleWidgets() {
    std::vector<PlacedWidget> visible;
    for (const auto& widget : PlacedWidgets()) {
        // Clears before the push below, so the covering widget itself stays in the list.
        if (HidesTheScreen(widget)) visible.clear();
        if (widget.tint.a > 0) visible.push_back(widget);
    }
    return visible;
}

void DrawWidgets(Painter& painter) {
    const Matrix toScreen = Canvas::ToScreen();
    for (const auto& widget : VisibleWidgets()) {
        // The clip is in layout units and needs only toScreen, while the drawables also need the
        // widget's own matrix.
        if (widget.clip) painter.PushClip(Transformed(toScreen, *widget.clip));
        for (const auto& component : widget.object->Components()) {
            auto* drawable = component->As<Drawable>();
            if (drawable && drawable->IsRunning()) Draw(*drawable, painter, toScreen * widget.matrix, widget);
        }
        if (widget.clip) painter.PopClip();
    }
}

}  // namespace Engine
