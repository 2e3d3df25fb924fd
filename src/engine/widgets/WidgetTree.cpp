#include "engine/widgets/WidgetTree.h"

#include <glm/common.hpp>
#include <map>

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Rect.h"

namespace Engine {
namespace {

constexpr Color PressedTint{0.86f, 0.86f, 0.9f};

using ByOrder = std::map<int, std::vector<PlacedWidget>>;

Box ClipBelow(const PlacedWidget& mask) {
    const Box own = Rect::Of(*mask.object);
    const Vec2 a = mask.matrix.Apply(own.min);
    const Vec2 b = mask.matrix.Apply(own.max);
    const Box box{glm::min(a, b), glm::max(a, b)};
    return mask.clip ? Box{glm::max(box.min, mask.clip->min), glm::min(box.max, mask.clip->max)} : box;
}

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
    if (const auto* lift = object.Get<SortingOverride>(); lift && lift->IsRunning()) {
        order = lift->order;
        widget.clip.reset();
    }
    found[order].push_back(widget);

    if (object.Get<Mask>()) widget.clip = ClipBelow(widget);
    for (auto* child : object.Children()) Collect(*child, widget, order, found);
}

}  // namespace

bool PlacedWidget::Contains(Vec2 point) const {
    const Vec2 scale = matrix.Scale();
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

}  // namespace Engine
