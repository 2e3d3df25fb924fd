/*
 * Moves a progress value back and forth over the launch zones and turns the zone it stops in into
 * a throw. TweenTimer drives `launchingProgress`, CheckSegment translates that into `index`, and
 * Launch reads the multiplier through `index`.
 */
#include "gameplay/hero/LauncherVehicleControl.h"

#include "core/framework/TweenUtility.h"
#include "core/progression/Underpants.h"
#include "gameplay/hero/Booster.h"
#include "gameplay/hero/GroundChecker.h"
#include "gameplay/hero/Player.h"
#include "gameplay/run/TimeController.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(LauncherVehicleControl);

void LauncherVehicleControl::Describe(Fields& fields) {
    fields.Add(NAMED(config, launchSpeedY, boosterConfig, launchDuration, groundChecker));
}

void LauncherVehicleControl::Initialize() {
    index.Set(0);
    // The last zone counts half because the sweep crosses that half twice, up and back. Four zones
    // of length 1 add 3.5.
    for (const auto& zone : config) launchDuration += &zone == &config.back() ? zone.duration / 2 : zone.duration;
}

void LauncherVehicleControl::TweenTimer() {
    const auto get = [this] { return launchingProgress.Value(); };
    const auto set = [this](float progress) { launchingProgress.Set(progress); };
    // Target and duration are the same number, so progress is measured on the scale of the zone
    // lengths. The easing makes it start slowly and gather pace on the way up.
    tween = TweenFloat(*this, get, set, launchDuration, launchDuration)
                .SetLoops(Tween::Forever, Loop::Yoyo)
                .SetEase(Ease::inQuad);
    TweenUtility::SetUpdate(tween, player->timeController->gameplayTimeline);
}

// With zones of length 1, progress 2.5 loses 1 twice and ends in zone 2. A value exactly on a
// border belongs to the higher zone, and the last zone takes whatever is left.
void LauncherVehicleControl::CheckSegment(float progress) {
    int zone = 0;
    while (zone + 1 < int(config.size()) && progress >= config[zone].duration) progress -= config[zone++].duration;
    index.Set(zone);
}

void LauncherVehicleControl::Launch() {
    const float multiplier = boosterAvailable() ? boosterConfig.multiplier : CurrentConfig().multiplier;
    SetVelocity({multiplier * player->underpants->throwPower(), launchSpeedY});
    Complete();
}

bool LauncherVehicleControl::boosterAvailable() const {
    return Booster::IsBoosterAvailable(BoosterType::PerfectLaunch);
}

}  // namespace Orrikel::Vrom
