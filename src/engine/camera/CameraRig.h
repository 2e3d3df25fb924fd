// Moves the camera on its object after everything else has moved. The extensions (CameraExtensions.h) on the same
// object and the zones (CameraZones.h) in the scene shape where it goes.
#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace Engine {

class Camera;

struct CameraTarget {
    Ref<Object> object;
    float influenceH = 1;
    float influenceV = 1;
};

class CameraRig : public Component {
public:
    void Describe(Fields& fields) override;

    /// The result, like that of GetCameraTarget, lives as long as the rig.
    CameraTarget& AddCameraTarget(Object& target, float influenceH, float influenceV);
    CameraTarget* GetCameraTarget(const Object& target);
    const std::deque<CameraTarget>& CameraTargets() const { return targets; }

    // These three are as of the rig's last update.
    /// The targets' positions, weighted by their influence.
    Vec2 TargetsMidPoint() const { return midPoint; }
    Vec2 ScreenSizeInWorld() const;
    /// Where the camera is, but for its shakes.
    Vec2 LocalPosition() const { return position; }

    bool followHorizontal = false;
    bool followVertical = false;
    /// While set, the rig looks here and not at its targets.
    std::optional<Vec2> exclusiveTargetPosition;

private:
    void OnCreated() override;
    void OnLateFrame() override;

    void UpdateMidPoint();
    void FollowVertically(float zoneZoom, float seconds);

    // The ground stays in the picture: as the targets rise the view widens, up to `maxZoom`, and only then lifts.
    float groundLevel = 0;
    float belowGround = 2.8f;  ///< Units shown under the ground level at zoom 1.
    float headroom = 4;        ///< Units kept free above the targets.
    float maxZoom = 1.5f;
    float zoomOutTime = 0.1f;  ///< Seconds in which about two thirds of a change is made.
    float zoomInTime = 0.8f;

    Ref<Camera> camera;
    std::deque<CameraTarget> targets;
    Vec2 midPoint{0, 0};
    Vec2 focus{0, 0};
    Vec2 position{0, 0};
    float heightZoom = 0;
    bool isFirstUpdate = true;
};

/// Moves `value` towards `target`, about two thirds of the way in each `time`, whatever the frame rate.
float Approach(float value, float target, float time, float seconds);

}  // namespace Engine
