/*
 * Greys an icon when `Booster::IsBoosterAvailable` denies its booster. The icons change only
 * inside `CheckBoosterAvailability`, so a booster gained or spent later does not show until that
 * is called again.
 */
#include "ui/hud/BoosterView.h"

#include "gameplay/hero/Booster.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(BoosterView);

void BoosterView::Describe(Fields& fields) {
    fields.Add(NAMED(perfectLaunch, revive, extraJump));
}

void BoosterView::CheckBoosterAvailability() {
    perfectLaunch->grey = !HasPerfectLaunch();
    revive->grey = !HasRevive();
    extraJump->grey = !HasExtraJump();
}

bool BoosterView::HasPerfectLaunch() {
    return Booster::IsBoosterAvailable(BoosterType::PerfectLaunch);
}

bool BoosterView::HasRevive() {
    return Booster::IsBoosterAvailable(BoosterType::Revive);
}

bool BoosterView::HasExtraJump() {
    return Booster::IsBoosterAvailable(BoosterType::ExtraJump);
}

}  // namespace Orrikel::Vrom::UI
