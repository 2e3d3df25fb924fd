/*
 * Keeps a shared list of enabled zones and eases each one's weight as the targets' mid point
 * enters or leaves it. The rig updates a zone first, then reads its zoom and pull, which both
 * scale with that weight.
 */
#include "engine/camera/CameraZones.h"

#include "engine/base/Global.h"
#include "engine/camera/CameraRig.h"

namespace Engine {

REGISTER_COMPONENT(TriggerInfluence);
REGISTER_COMPONENT(TriggerZoom);

namespace {
struct ActiveZones : std::vector<Ref<CameraZone>> {};
}  // namespace

std::vector<Ref<CameraZone>> CameraZone::Active() {
    // A copy, so that a zone enabled or disabled during the rig's loop does not disturb it.
    return Global<ActiveZones>();
}

void CameraZone::Describe(Fields& fields) {
    fields.Add(NAMED(from, to, enterTime, exitTime, isOn));
}

void CameraZone::Update(CameraRig& rig, float seconds) {
    const float x = rig.TargetsMidPoint().x - object->WorldPosition().x;
    const bool wasInside = std::exchange(isInside, x >= from && x <= to);
    // Follows position alone: a zone that is switched off is still entered.
    if (isInside && !wasInside) OnEntered(rig);
    const bool applies = isInside && isOn;
    weight = Approach(weight, applies ? 1 : 0, applies ? enterTime : exitTime, seconds);
}

void CameraZone::OnEnable() {
    Global<ActiveZones>().push_back(this);
}

void CameraZone::OnDisable() {
    std::erase(Global<ActiveZones>(), this);
    isInside = false;
    weight = 0;
}

void TriggerInfluence::Describe(Fields& fields) {
    CameraZone::Describe(fields);
    fields.Add(NAMED(focus, strength));
}

float TriggerInfluence::Pull(float cameraX) const {
    // From 0 towards a point at 10, weight 0.5 and strength 0.5 give 2.5.
    return Lerp(cameraX, object->WorldPosition().x + focus, weight * strength);
}

void TriggerZoom::Describe(Fields& fields) {
    CameraZone::Describe(fields);
    fields.Add(NAMED(zoom));
}

}  // namespace Engine
