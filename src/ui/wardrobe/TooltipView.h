// Explains one attribute, until the next touch or the back key.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom::UI {

class TooltipView : public Component {
public:
    void Describe(Fields& fields) override;

    void EnableTooltip(int index);
    void DisableTooltip();

private:
    void OnFrame() override;

    std::vector<Ref<Object>> tooltips;  ///< By row.
    Ref<Object> tooltip;                ///< The one shown.
};

}  // namespace Orrikel::Vrom::UI
