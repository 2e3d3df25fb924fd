#pragma once

#include "core/framework/ComponentSingleton.h"
#include "engine/camera/CameraExtensions.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraZones.h"
#include "engine/time/Clock.h"

namespace Orrikel::Vrom {

class Player;

/// Drives the camera rig of a run: whom it follows, its shakes, and its lag after a sudden speed-up.
class CameraController : public ComponentSingleton<CameraController> {
public:
    void Describe(Fields& fields) override;

    /// `deadFocusPoint` is where it looks when the result is shown; its shifts and lags run on `clock`.
    void Initialize(CameraRig& rig, Player& hero, Object& deadFocusPoint, Timeline& clock);

    void Shake(const std::optional<ShakePreset>& preset);
    /// Falls behind the hero and then catches up, ever faster.
    void DelayCamera();
    /// Moves the horizontal focus to a point, or to between two. It goes on following the hero up and down.
    void ShiftCamera(Object& toPoint, float duration, Object* secondaryPoint = nullptr);
    /// From the opening sequence's framing to the launch's.
    void ActivateLaunchSequence();

private:
    void ShiftCameraToDeadTargetPoint(Object& point) { ShiftCamera(point, 0.3f); }
    Routine FollowWithDelay();
    CameraTarget& TargetFor(Object& point);
    void TweenInfluence(CameraTarget* shifted, float to, float duration);

    Ref<TriggerInfluence> launchInfluence;
    Ref<TriggerInfluence> openningSequenceInfluence;
    Ref<TriggerZoom> openningSequenceZoom;
    float followDelayStrength = 0;  ///< How far below the hero's speed the camera's speed limit starts.
    float followDelayAccel = 0;     ///< How fast the limit rises.
    float followDelayJerk = 0;      ///< How fast that rise grows.

    Ref<CameraRig> camera;
    Ref<ForwardFocus> forwardFocus;
    Ref<CameraShake> shake;
    Ref<SpeedLimit> limitSpeed;
    Ref<Player> player;
    Ref<Timeline> timeline;
    CameraTarget* target = nullptr;  ///< The rig's, like the next.
    CameraTarget* secondaryTarget = nullptr;
    float currentJerk = 0;
    RoutineHandle currentCameraDelay;
};

}  // namespace Orrikel::Vrom
