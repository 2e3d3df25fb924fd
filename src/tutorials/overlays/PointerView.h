// What the overlays of the menu tutorials share: they darken the screen, type a text, and then point a hand at one
// thing of the menu beneath, which is lifted out of the dark.
#pragma once

#include "core/framework/RunningText.h"
#include "engine/widgets/Canvas.h"

namespace Orrikel::Vrom::UI {

class PointerView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts back at once what was lifted, so that a double tap cannot use it twice. Only the first call counts.
    void FadeOut(std::function<void()> callback = {});

protected:
    void OnDisable() override { Release(); }

    /// Fades in and types the text. `afterFade` is called between the two, and Point a moment after both.
    void Speak(std::function<void()> afterFade = {});
    Routine PointAfter(float seconds);

    /// Chooses what to point at, and calls Highlight.
    virtual void Point() = 0;
    /// Lifts `element` and points at `control`, which is a part of it or all of it and alone takes taps.
    void Highlight(Object& element, Object& control);
    /// Undoes what was done to the menu beneath.
    virtual void Release();

private:
    void OnLateFrame() override;

    Ref<Object> handItem;
    Ref<RunningText> tutorialText;
    Ref<AlphaGroup> canvas;

    Ref<Object> lifted;
    Ref<Object> target;
    bool isLeaving = false;
};

}  // namespace Orrikel::Vrom::UI
