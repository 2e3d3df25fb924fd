/*
 * Keeps the knob's place and sprite in step with a flag that it reads but never writes; a click is
 * only passed on, with a sound.
 */
#include "ui/common/ToggleButton.h"

#include "core/app/AudioPlayer.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(ToggleButton);

void ToggleButton::Describe(Fields& fields) {
    fields.Add(NAMED(toggleItem, positionLeft, positionRight, leftSprite, rightSprite, clickableArea));
}

void ToggleButton::Initialize(ReactiveProperty<bool>& flag) {
    // Drops the subscriptions of an earlier call, so that a second `Initialize` neither follows
    // two flags nor emits twice per click.
    whileEnabled.Clear();
    whileEnabled += flag.Subscribe([this](bool isOn) {
        toggleItem->object->position = (isOn ? positionRight : positionLeft)->position;
        toggleItem->sprite = isOn ? rightSprite : leftSprite;
    });
    whileEnabled += clickableArea->onClick.Subscribe([this] {
        onClicked.Emit();
        AudioPlayer::Instance().PlaySFX(SfxGame::buttonTap);
    });
}

}  // namespace Orrikel::Vrom::UI
