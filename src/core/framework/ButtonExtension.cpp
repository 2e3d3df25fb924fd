/*
 * Scales a button on press, release and click, and plays its click sound. Every animation sets its
 * own starting scale and replaces the tween before it, so quick taps cannot pile up. The feature
 * lock is separate from these events: it is applied on enabling.
 */
#include "core/framework/ButtonExtension.h"

#include "core/app/AudioPlayer.h"
#include "core/app/Blackboard.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(ButtonExtension);

constexpr float downScale = 0.9f;
constexpr float PressSeconds = 0.1f;
constexpr float SpringSeconds = 1;

void ButtonExtension::Describe(Fields& fields) {
    fields.Add(NAMED(button, clickedSfxName, unlockedByFeature));
}

void ButtonExtension::OnCreated() {
    // Taken before any animation can change it, as this is the scale a release returns to.
    initScale = object->scale;
    if (!button) {
        Log::Warning("The button of {} is not assigned", object->Path());
        button = &object->Require<Button>();
    }
    untilFreed +=
        button->onPointerDown.Subscribe([this] { AnimateScale(initScale, initScale * downScale, PressSeconds); });
    untilFreed += button->onPointerUp.Subscribe([this] { AnimateScale(Vec2(downScale), initScale, PressSeconds); });
    untilFreed += button->onClick.Subscribe([this] { OnClick(); });
}

void ButtonExtension::OnEnable() {
    // Without a feature, the button's interactable state is left as others set it.
    if (unlockedByFeature == GameFeature::None) return;
    button->SetInteractable(Blackboard::Unlockables().HasFeature(unlockedByFeature));
}

Tween ButtonExtension::AnimateScale(Vec2 from, Vec2 to, float duration) {
    tween.Kill();
    object->scale = from;
    return tween = TweenScale(*object, to, duration);
}

void ButtonExtension::OnClick() {
    AnimateScale(Vec2(downScale), initScale, SpringSeconds).SetEase(Ease::outElastic);
    AudioPlayer::Instance().PlaySFX(clickedSfxName);
}

}  // namespace Orrikel::Vrom
