// Stretches of the world that change the camera while the rig's targets are in them. Their effect eases in and out,
// also when they are switched on and off.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class CameraRig;

class CameraZone : public Component {
public:
    /// The zones on active objects.
    static std::vector<Ref<CameraZone>> Active();

    void Describe(Fields& fields) override;
    void Toggle(bool on) { isOn = on; }
    bool IsOn() const { return isOn; }

    // For the rig.
    void Update(CameraRig& rig, float seconds);
    virtual float Zoom() const { return 1; }
    virtual float Pull(float cameraX) const { return cameraX; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The mid point of the rig's targets has come into the zone.
    virtual void OnEntered(CameraRig& /*rig*/) {}

    float weight = 0;  ///< From 0, without effect, to 1.

private:
    float from = -1;  ///< The zone's ends along x, relative to its object. It has every height.
    float to = 1;
    float enterTime = 0.3f;  ///< Seconds in which about two thirds of the effect comes, and goes.
    float exitTime = 0.3f;
    bool isOn = true;
    bool isInside = false;
};

/// Pulls the camera sideways, towards a point.
class TriggerInfluence : public CameraZone {
public:
    void Describe(Fields& fields) override;
    float Pull(float cameraX) const override;

private:
    float focus = 0;  ///< The point's x, relative to the object.
    float strength = 1;
};

class TriggerZoom : public CameraZone {
public:
    void Describe(Fields& fields) override;
    float Zoom() const override { return Lerp(1.0f, zoom, weight); }

private:
    float zoom = 1;  ///< Below 1 is closer.
};

}  // namespace Engine
