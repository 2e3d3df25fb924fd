// Overlays that explain a move with an animated picture while the run is frozen, so they go by real time.
#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "tutorials/overlays/TutorialOverlay.h"

namespace Orrikel::Vrom::UI {

class ExplanationView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Loops the picture, and shows `okay` when it has played once.
    virtual void Initialize() { StartRoutine(Play()); }

    Ref<Button> okay;

private:
    Routine Play();

    Ref<Skeleton> skeleton;
};

class JumpTutorialView : public ExplanationView {};
class SoldierTutorialView : public ExplanationView {};

class TutorialSpringBootsView : public ExplanationView {
public:
    void Describe(Fields& fields) override;

    /// Fades in before the picture starts.
    void Initialize() override;
    void FadeOut(std::function<void()> callback = {});

private:
    Ref<AlphaGroup> alphaParent;
    float fadeInTime = 0.3f;
    float fadeOutTime = 0.1f;
};

template <class T, class View>
class ExplanationMenu : public TutorialOverlay<T, View> {
public:
    void Initialize() { this->view->Initialize(); }
    Observable<>& OnContinue() { return this->view->okay->onClick; }
};

class JumpTutorialMenu : public ExplanationMenu<JumpTutorialMenu, JumpTutorialView> {};
class SoldierTutorialMenu : public ExplanationMenu<SoldierTutorialMenu, SoldierTutorialView> {};

class TutorialSpringBootsMenu : public ExplanationMenu<TutorialSpringBootsMenu, TutorialSpringBootsView> {
public:
    /// Closes it when it has faded.
    static void FadeOut() { Instance()->view->FadeOut(Close); }
};

}  // namespace Orrikel::Vrom::UI
