// Animates the boss pair. Each operation returns the animation that its caller has to wait for.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/animation/Skeleton.h"

namespace Orrikel::Vrom {

class BossView : public Component {
public:
    void Describe(Fields& fields) override;

    TrackHandle PlayDamagedAnimation();
    /// Carries the event "changeAnchor", at the moment when the empress reaches the floor.
    TrackHandle PlayDefeatedAnim();
    TrackHandle PlayDefenderDeadAnim();
    TrackHandle PlayEmpressHitAnim();
    TrackHandle PlayEmpressRunAwayAnim();

    void SnapEmpressToFallAnchor();

    Ref<Object> fallAnchor;   ///< Where she lands.
    Ref<Object> carryAnchor;  ///< Where he holds her.

private:
    Ref<Skeleton> empress;
    Ref<Skeleton> defender;
};

}  // namespace Orrikel::Vrom
