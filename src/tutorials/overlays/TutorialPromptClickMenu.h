// Asks for a tap while the run is frozen. Its button covers the screen.
#pragma once

#include "engine/time/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "tutorials/framework/GameplayTutorialType.h"
#include "tutorials/overlays/TutorialOverlay.h"

namespace Orrikel::Vrom::UI {

class TutorialPromptClickView : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(GameplayTutorialType type);
    void InitLocalization(GameplayTutorialType type);
    /// Starts the pulse, unless it is running.
    void InitAnimation();

    Ref<Button> actionBtn;
    Ref<Text> hintText;  ///< Says why now is the moment.

private:
    Ref<Text> tutorialText;
    Ref<Object> promptClick;
    float scaleDuration = 0.3f;
    float scale = 1.3f;

    Tween pulse;
};

class TutorialPromptClickMenu : public TutorialOverlay<TutorialPromptClickMenu, TutorialPromptClickView> {
public:
    static TutorialPromptClickMenu& Open(GameplayTutorialType type);

    void Initialize(GameplayTutorialType type) { view->Initialize(type); }
    Observable<>& OnActionClicked() { return view->actionBtn->onClick; }
};

}  // namespace Orrikel::Vrom::UI
