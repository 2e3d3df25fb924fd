/*
 * Keeps at most one tooltip up: showing one first hides the last. Each frame it looks for a touch
 * that has just begun or, while nothing touches the screen, the back key, and hides it.
 */
#include "ui/wardrobe/TooltipView.h"

#include "core/framework/CanvasExtension.h"
#include "engine/platform/Input.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(TooltipView);

void TooltipView::Describe(Fields& fields) {
    fields.Add(NAMED(tooltips));
}

void TooltipView::EnableTooltip(int index) {
    DisableTooltip();
    tooltip = tooltips.at(index);
    tooltip->SetActive(true);
    CanvasExtension::AddOverrideSorting(*tooltip, 1);
}

void TooltipView::DisableTooltip() {
    if (!tooltip) return;
    CanvasExtension::RemoveOverrideSorting(*tooltip);
    // Empties the field too, so that a second call returns at once.
    std::exchange(tooltip, nullptr)->SetActive(false);
}

void TooltipView::OnFrame() {
    const auto& touches = Input::Touches();
    if (touches.empty() ? Input::WasPressed(Key::Back) : touches.front().phase == TouchPhase::Began) DisableTooltip();
}

}  // namespace Orrikel::Vrom::UI
