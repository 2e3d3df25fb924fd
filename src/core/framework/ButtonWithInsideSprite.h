#pragma once

#include "core/framework/Orrikel.h"
#include "engine/widgets/Button.h"

namespace Orrikel {

/// A button that hides what is on it while it is disabled.
class ButtonWithInsideSprite : public Button {
private:
    void OnCreated() override;
    void OnStateChanged(ButtonState state) override;

    std::vector<Ref<Object>> insideSprite;  ///< The descendants that were switched on at creation.
};

}  // namespace Orrikel
