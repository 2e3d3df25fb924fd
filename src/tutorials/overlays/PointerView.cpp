/*
 * Runs the sequence of a pointing overlay: fade in, type the text, pause, then let the derived
 * view's Point choose the target. Highlight raises the chosen objects and remembers them, so that
 * OnLateFrame can keep the hand on the target and Release can lower them again. FadeOut releases
 * before it fades, and isLeaving stops a Point that is still waiting from lifting anything
 * afterwards.
 */
#include "tutorials/overlays/PointerView.h"

#include "core/framework/CanvasExtension.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Rect.h"

namespace Orrikel::Vrom::UI {

// The overlay's template has a shield against taps between these two, and the hand above them.
constexpr int ElementOrder = 1;
constexpr int ControlOrder = 3;

constexpr float FadeInTime = 0.3f;
constexpr float FadeOutTime = 0.1f;
constexpr float PauseAfterText = 0.3f;

void PointerView::Describe(Fields& fields) {
    fields.Add(NAMED(handItem, tutorialText, canvas));
}

void PointerView::Speak(std::function<void()> afterFade) {
    TweenFloat(*this, canvas->alpha, 1, FadeInTime).OnComplete([this, afterFade = std::move(afterFade)] {
        if (afterFade) afterFade();
        tutorialText->Run([this] { StartRoutine(PointAfter(PauseAfterText)); });
    });
}

Routine PointerView::PointAfter(float seconds) {
    co_await Wait(seconds);
    if (!isLeaving) Point();
}

void PointerView::Highlight(Object& element, Object& control) {
    lifted = &element;
    target = &control;
    CanvasExtension::AddOverrideSorting(element, ElementOrder);
    CanvasExtension::AddOverrideSorting(control, ControlOrder);
    handItem->SetActive(true);
}

// The hand follows, since the layout moves when the window changes shape.
void PointerView::OnLateFrame() {
    // The centre is in the target's own space; its matrix turns that into a world position.
    if (target) handItem->SetWorldPosition(target->WorldMatrix().Apply(Rect::Of(*target).Center()));
}

void PointerView::FadeOut(std::function<void()> callback) {
    if (std::exchange(isLeaving, true)) return;
    Release();
    // A fade-in that is still running would pull the same alpha towards 1 against the new tween.
    KillTweens(*this);
    TweenFloat(*this, canvas->alpha, 0, FadeOutTime).OnComplete(std::move(callback));
}

void PointerView::Release() {
    // Both references are emptied as they are read, so the Release from OnDisable finds nothing
    // left to undo after a fade-out.
    for (const auto& element : {std::exchange(lifted, {}), std::exchange(target, {})}) {
        if (element) CanvasExtension::RemoveOverrideSorting(*element);
    }
}

}  // namespace Orrikel::Vrom::UI
