// The launcher's zones from green to red, and the indicator that sweeps over them.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Template.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Rect.h"

namespace Orrikel::Vrom {
class LauncherVehicleControl;
class Player;
}  // namespace Orrikel::Vrom

namespace Orrikel::Vrom::UI {

class LauncherBarView : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Player& player, Ref<Timeline> clock);
    void Initialize();
    /// Lets the indicator follow the launcher's charge; with a perfect-launch booster it trembles at the end instead.
    void InitializeIndicator();

private:
    /// How much of the bar stands for that many seconds of the sweep.
    float LengthOf(float seconds) const;

    Ref<Object> indicator;  ///< Anchored at the bar's left end.
    Template barFillTemplate;
    Ref<Rect> parent;  ///< The bar, which lines its fills up.

    Ref<LauncherVehicleControl> control;
    Ref<Timeline> timeline;
};

}  // namespace Orrikel::Vrom::UI
