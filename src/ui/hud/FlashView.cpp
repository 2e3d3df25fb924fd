/*
 * Turns events of the vehicle and the tracker into short fades of two layers, changing nothing but
 * their alpha. `Construct` stores the event sources and the timeline, so it must run before
 * `Initialize`, which subscribes to them.
 */
#include "ui/hud/FlashView.h"

#include "core/framework/TweenUtility.h"
#include "gameplay/hero/DefaultVehicleCollision.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/LauncherVehicleControl.h"
#include "gameplay/run/GameplayTracker.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(FlashView);

void FlashView::Describe(Fields& fields) {
    fields.Add(NAMED(whiteFlash, redFlash));
}

void FlashView::Construct(VehicleController& vehicleController, GameplayTracker& tracker, Ref<Timeline> clock) {
    run = {vehicleController, tracker};
    timeline = clock;
}

void FlashView::Initialize() {
    whiteFlash->alpha = redFlash->alpha = 0;
    const auto flashWhite = [this] { Flash(*whiteFlash, 0.075f); };
    whileEnabled += run.collision->OnExitWallAsObservable().Subscribe(flashWhite);
    whileEnabled += run.collision->OnSpeedUpAsObservable().Subscribe(flashWhite);
    whileEnabled += run.collision->OnCollideBossAsObservable().Subscribe([flashWhite](bool success) {
        if (success) flashWhite();
    });
    // Whether the launch was critical is asked only once the launcher reports that it is complete.
    whileEnabled += run.launcher->OnControlComplete().Subscribe([this, flashWhite] {
        if (run.launcher->IsCriticalLaunch()) flashWhite();
    });
    whileEnabled += run.tracker->beatBestDistance.When(true, flashWhite);
    whileEnabled += run.defaultControl->OnSlowedByEntity().Subscribe([this] { Flash(*redFlash, 0.3f); });
}

// Kills the layer's running fade first, so that two tweens never pull at one alpha when events
// come close together.
void FlashView::Flash(AlphaGroup& layer, float seconds) {
    KillTweens(layer, true);
    layer.alpha = 1;
    // The ease starts slowly, which keeps the flash bright at first: halfway through, alpha is
    // still 0.75.
    TweenUtility::SetUpdate(TweenFloat(layer, layer.alpha, 0, seconds).SetEase(Ease::inQuad), timeline);
}

}  // namespace Orrikel::Vrom::UI
