#pragma once

#include "core/config/GameUnlockableConfig.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Button.h"

namespace Orrikel::Vrom {

/// How every button feels: it shrinks under the finger, springs back with a sound, and may wait for a feature.
class ButtonExtension : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnable() override;

    Tween AnimateScale(Vec2 from, Vec2 to, float duration);
    void OnClick();

    Ref<Button> button;
    std::string clickedSfxName = "buttonTap";           ///< Empty for silence.
    GameFeature unlockedByFeature = GameFeature::None;  ///< Read whenever the component is enabled.

    Vec2 initScale{1, 1};
    Tween tween;
    Bag untilFreed;  ///< Outlasts whileAlive, so that a click that destroys the button's menu is still heard.
};

}  // namespace Orrikel::Vrom
