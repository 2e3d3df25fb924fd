/*
 * Opens the tap prompt, gives it the text for the tutorial type and makes its tap sign pulse.
 * Initialize may run again on the same view: the text is then set anew, while a running pulse goes
 * on undisturbed.
 */
#include "tutorials/overlays/TutorialPromptClickMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(TutorialPromptClickView);
REGISTER_COMPONENT(TutorialPromptClickMenu);

void TutorialPromptClickView::Describe(Fields& fields) {
    fields.Add(NAMED(tutorialText, hintText, promptClick, actionBtn, scaleDuration, scale));
}

void TutorialPromptClickView::Initialize(GameplayTutorialType type) {
    InitLocalization(type);
    InitAnimation();
}

void TutorialPromptClickView::InitLocalization(GameplayTutorialType type) {
    // The type's name is part of the localization key, so renaming a type means renaming its key.
    tutorialText->SetTerm("Tutorial/Gameplay Tutorial " + NameOf(type));
}

void TutorialPromptClickView::InitAnimation() {
    if (pulse.IsActive()) return;
    pulse = TweenScale(*promptClick, scale, scaleDuration);
    // With the defaults it goes to scale 1.3 in 0.3 seconds and back in the next 0.3. Real time
    // keeps it moving while gameplay is paused.
    pulse.SetEase(Ease::linear).SetLoops(Tween::Forever, Loop::Yoyo).OnRealTime();
}

TutorialPromptClickMenu& TutorialPromptClickMenu::Open(GameplayTutorialType type) {
    auto& menu = Menu::Open();
    menu.Initialize(type);
    return menu;
}

}  // namespace Orrikel::Vrom::UI
