/*
 * Lays out one coloured fill per zone of the launch control's config and moves an indicator along
 * them. Both get their places from LengthOf, so a second covers the same width for each. Construct
 * has to run first, since the other methods read the control and the timeline it stores.
 */
#include "ui/hud/LauncherBarView.h"

#include "core/app/GlobalConstants.h"
#include "core/framework/TweenUtility.h"
#include "engine/widgets/Image.h"
#include "gameplay/hero/LauncherVehicleControl.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/VehicleController.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(LauncherBarView);

void LauncherBarView::Describe(Fields& fields) {
    fields.Add(NAMED(indicator, barFillTemplate, parent));
}

void LauncherBarView::Construct(Player& player, Ref<Timeline> clock) {
    control = player.vehicleController->launchVehicleControl;
    timeline = clock;
}

void LauncherBarView::Initialize() {
    const auto& zones = control->config;
    for (std::size_t zone = 0; zone < zones.size(); ++zone) {
        // The sweep turns in the middle of the last zone.
        const float seconds = zones[zone].duration / (zone + 1 == zones.size() ? 2.0f : 1.0f);
        auto& fill = barFillTemplate.Instantiate(parent->object);
        // The colours are looked up by zone index, so LaunchingColors needs an entry for every
        // zone in the config.
        fill.Require<Image>().color = Color::FromHtml(GlobalConstants::Gameplay::LaunchingColors[zone]).value();
        fill.Require<Rect>().size.x = LengthOf(seconds);
    }
}

void LauncherBarView::InitializeIndicator() {
    if (control->boosterAvailable()) {
        indicator->position.x = parent->Width();
        const auto tremble = ShakePosition(*indicator, {.duration = 0.1f, .strength = 10, .randomness = 0});
        // The tremble loops without end from the bar's right end, and no progress subscription is
        // made that would move the indicator away.
        TweenUtility::SetUpdate(tremble.SetLoops(Tween::Forever, Loop::Yoyo), timeline);
    } else {
        whileEnabled += control->launchingProgress.Subscribe(
            [this](float progress) { indicator->position.x = LengthOf(progress); });
    }
}

// With a launchDuration of 2 and a bar 300 wide, 0.5 seconds gives 75. The duration must not be
// zero.
float LauncherBarView::LengthOf(float seconds) const {
    return seconds / control->launchDuration * parent->Width();
}

}  // namespace Orrikel::Vrom::UI
