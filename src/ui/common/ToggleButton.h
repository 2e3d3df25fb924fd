// An on/off switch that shows a setting. A click only tells its owner, who flips the setting; the knob follows that.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace Orrikel::Vrom::UI {

class ToggleButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Follows `flag` until disabled.
    void Initialize(ReactiveProperty<bool>& flag);
    Observable<>& OnClicked() { return onClicked; }

private:
    Ref<Image> toggleItem;
    Ref<Object> positionLeft;  ///< Where the knob is when off.
    Ref<Object> positionRight;
    Sprite leftSprite;
    Sprite rightSprite;
    Ref<Button> clickableArea;

    Subject<> onClicked;
};

}  // namespace Orrikel::Vrom::UI
