/*
 * Turns the hero's horizontal velocity into text, size and colour at each physics step, and starts
 * or stops effects by comparing it with the previous step's speed. Initialize reads the maximum
 * that decides when the fire burns. The effects are tweens that are killed before they are started
 * again, so they don't pile up.
 */
#include "ui/hud/SpeedometerView.h"

#include "core/app/Blackboard.h"
#include "core/framework/TweenUtility.h"
#include "engine/localization/NumberFormat.h"
#include "gameplay/hero/Movement.h"
#include "gameplay/hero/Player.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(SpeedometerView);

// The two shakes move the same object under separate ids, so a new jolt replaces the last jolt and
// leaves the rumble running.
static constexpr char RumbleID[] = "speedometerShakeLoop";
static constexpr char JoltID[] = "speedometerShake";

void SpeedometerView::Describe(Fields& fields) {
    fields.Add(NAMED(speed, maxSpeedText, speedUpSpark, speedometer, maxSpeedFire, normalColor, maxSpeedColor));
    fields.Add(NAMED(minSpeedTextSize, maxSpeedTextSize, minSpeedThreshold, maxSpeedThreshold));
}

void SpeedometerView::Construct(Player& player, Ref<Timeline> clock) {
    movement = player.movement;
    timeline = clock;
}

void SpeedometerView::Initialize() {
    maxSpeed = Blackboard::activeUnderpants().maxSpeed();
    maxSpeedText->SetText(" / " + NumberFormat::Fixed(maxSpeed));
}

void SpeedometerView::OnPhysicsStep() {
    if (movement) ShowSpeed(movement->Velocity().x);
}

void SpeedometerView::ShowSpeed(float current) {
    // With thresholds of 10 and 30, a speed of 15 gives 0.25, and sizes of 40 and 80 then give 50.
    // The thresholds must differ, or this divides by zero.
    const float growth = Clamp((current - minSpeedThreshold) / (maxSpeedThreshold - minSpeedThreshold), 0, 1);
    const bool isAtMax = current >= maxSpeed;
    const bool wasAtMax = previousSpeed >= maxSpeed;
    speed->SetText(NumberFormat::Fixed(current));
    speed->size = std::round(Lerp(minSpeedTextSize, maxSpeedTextSize, growth));
    speed->color = isAtMax ? maxSpeedColor : normalColor;
    // Only a crossing counts: with a maximum of 30, going from 29 to 30 ignites, 30 to 31 does
    // nothing, and 31 to 29 extinguishes.
    if (isAtMax && !wasAtMax) Ignite();
    if (wasAtMax && !isAtMax) Extinguish();
    if (current > previousSpeed) Jolt();
    // Stays last, because the comparisons above need the speed of the step before.
    previousSpeed = current;
}

void SpeedometerView::Ignite() {
    // Goes before SetActive, since an Extinguish still under way ends by hiding the fire.
    KillTweens(*maxSpeedFire, true);
    maxSpeedFire->SetActive(true);
    maxSpeedFire->scale = Vec2(0);
    TweenScale(*maxSpeedFire, 1, 0.3f).SetEase(Ease::outBack);
    KillTweens(RumbleID, true);
    Timed(ShakePosition(*speedometer, {.duration = 1, .strength = 5})).SetLoops(Tween::Forever).SetId(RumbleID);
    Timed(ShakeRotation(*speedometer, {.duration = 1, .strength = 10, .vibrato = 5}))
        .SetLoops(Tween::Forever)
        .SetId(RumbleID);
}

void SpeedometerView::Extinguish() {
    KillTweens(*maxSpeedFire, true);
    maxSpeedFire->scale = Vec2(1);
    Timed(TweenScale(*maxSpeedFire, 0, 0.3f)).SetEase(Ease::inBack).OnComplete([this] {
        maxSpeedFire->SetActive(false);
    });
    KillTweens(RumbleID, true);
}

void SpeedometerView::Jolt() {
    Pulse(*speed, 2);
    Pulse(*maxSpeedText, 0.5f);
    speedUpSpark->Play();
    KillTweens(JoltID, true);
    Timed(ShakePosition(*speedometer, {.duration = 0.1f, .strength = 20, .vibrato = 5})).SetId(JoltID);
}

void SpeedometerView::Pulse(Text& label, float scale) {
    // Speed can rise on many steps in a row, and each pulse has to replace the one before.
    KillTweens(*label.object, true);
    Timed(TweenScale(*label.object, scale, 0.3f)).SetFlashes(2);
}

Tween SpeedometerView::Timed(const Tween& tween) const {
    return TweenUtility::SetUpdate(tween, timeline);
}

}  // namespace Orrikel::Vrom::UI
