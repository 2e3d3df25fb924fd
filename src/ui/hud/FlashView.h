// Flashes the whole screen: white for a feat, red for a hurt.
#pragma once

#include "engine/time/Clock.h"
#include "engine/widgets/Canvas.h"
#include "ui/hud/RunCues.h"

namespace Orrikel::Vrom::UI {

class FlashView : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(VehicleController& vehicleController, GameplayTracker& tracker, Ref<Timeline> clock);
    void Initialize();

private:
    void Flash(AlphaGroup& layer, float seconds);

    Ref<AlphaGroup> whiteFlash;
    Ref<AlphaGroup> redFlash;

    RunCues run;
    Ref<Timeline> timeline;
};

}  // namespace Orrikel::Vrom::UI
