/*
 * Shapes what a run shows by weighing the rig's camera targets and limiting the camera's speed.
 * Initialize registers the hero with influence and the dead point without, and must run before a
 * shift or a lag. A shift fades the old targets to 0 and the new ones to 1, while a lag is a
 * routine that ties the speed limit to the hero's speed.
 */
#include "gameplay/run/CameraController.h"

#include "core/app/GameEvents.h"
#include "core/framework/TweenUtility.h"
#include "engine/time/Time.h"
#include "gameplay/hero/Movement.h"
#include "gameplay/hero/Player.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(CameraController);

void CameraController::Describe(Fields& fields) {
    fields.Add(NAMED(launchInfluence, openningSequenceInfluence, openningSequenceZoom, followDelayStrength,
                     followDelayAccel, followDelayJerk));
}

void CameraController::Initialize(CameraRig& rig, Player& hero, Object& deadFocusPoint, Timeline& clock) {
    camera = &rig;
    player = &hero;
    timeline = &clock;
    launchInfluence->Toggle(false);
    target = &rig.AddCameraTarget(*hero.object, 1, 1);
    rig.AddCameraTarget(deadFocusPoint, 0, 0);
    forwardFocus = &rig.object->Require<ForwardFocus>();
    shake = &rig.object->Require<CameraShake>();
    limitSpeed = &rig.object->Require<SpeedLimit>();

    // Following starts only after this delay, and so does listening for the result.
    whileAlive += Timer(0.3f, [this, point = Ref(&deadFocusPoint)] {
        camera->followHorizontal = camera->followVertical = true;
        whileAlive += GameEvents::onResultE.Subscribe([this, point] { ShiftCameraToDeadTargetPoint(*point); });
    });
}

void CameraController::Shake(const std::optional<ShakePreset>& preset) {
    if (preset && shake) shake->Play(*preset);
}

void CameraController::DelayCamera() {
    // Ends a lag still under way, so that two routines do not write the speed limit in turn.
    currentCameraDelay.Stop();
    currentCameraDelay = StartRoutine(FollowWithDelay());
}

void CameraController::ShiftCamera(Object& toPoint, float duration, Object* secondaryPoint) {
    forwardFocus->SetEnabled(false);
    for (auto* influence : World::FindAll<TriggerInfluence>()) influence->Toggle(false);
    camera->exclusiveTargetPosition.reset();

    // The old targets must start to fade before the pointers are overwritten, or they would keep
    // their pull.
    TweenInfluence(secondaryTarget, 0, duration);
    TweenInfluence(target, 0, duration);
    target = &TargetFor(toPoint);
    secondaryTarget = secondaryPoint ? &TargetFor(*secondaryPoint) : nullptr;
    TweenInfluence(target, 1, duration);
    TweenInfluence(secondaryTarget, 1, duration);
}

void CameraController::ActivateLaunchSequence() {
    openningSequenceZoom->Toggle(false);
    openningSequenceInfluence->Toggle(false);
    launchInfluence->Toggle(true);
}

Routine CameraController::FollowWithDelay() {
    const auto isOnFocus = [this] {
        const float focus = camera->TargetsMidPoint().x + camera->ScreenSizeInWorld().x * forwardFocus->rightFocus;
        return std::abs(camera->LocalPosition().x - focus) <= 0.01f;
    };
    limitSpeed->limitHorizontalSpeed = true;
    // With a strength of 4, an acceleration of 2 and no jerk, the limit starts 4 below the hero's
    // speed and equals it after 2 seconds. The loop goes on past that, since the camera must be
    // faster than the hero to make up the lost ground.
    float lead = -followDelayStrength;
    do {
        limitSpeed->maxHorizontalSpeed = player->movement->Velocity().x + lead;
        co_await NextFrame();
        lead += (currentJerk + followDelayAccel) * timeline->DeltaTime();
        currentJerk += followDelayJerk * timeline->DeltaTime();
    } while (lead <= 0 || !isOnFocus());
    limitSpeed->limitHorizontalSpeed = false;
    currentJerk = 0;
}

// Reuses the rig's entry for a point it knows; a new one starts without influence, so that it can
// fade in from 0.
CameraTarget& CameraController::TargetFor(Object& point) {
    auto* known = camera->GetCameraTarget(point);
    return known ? *known : camera->AddCameraTarget(point, 0, 0);
}

void CameraController::TweenInfluence(CameraTarget* shifted, float to, float duration) {
    if (shifted) TweenUtility::SetUpdate(TweenFloat(*camera, shifted->influenceH, to, duration), timeline);
}

}  // namespace Orrikel::Vrom
