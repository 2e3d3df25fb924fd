/*
 * Steers the camera once per late frame. The targets' weighted mid point sets the focus, the
 * active zones and the focus height set the zoom, and the lead, the zones' pull and the speed
 * limit then shape x in that order. The shake is added last, to the object alone, so that it never
 * feeds into the next update.
 */
#include "engine/camera/CameraRig.h"

#include "engine/camera/CameraExtensions.h"
#include "engine/camera/CameraZones.h"
#include "engine/graphics/Camera.h"
#include "engine/time/Time.h"

namespace Engine {

REGISTER_COMPONENT(CameraRig);

float Approach(float value, float target, float time, float seconds) {
    // The exponential is the share of the distance left, so two short steps equal one long one. A
    // step as long as `time` leaves 0.37; LargestFloat leaves nothing.
    const float next = time > 0 ? Lerp(target, value, std::exp(-seconds / time)) : target;
    return std::abs(next - target) < 1e-4f ? target : next;
}

void CameraRig::Describe(Fields& fields) {
    fields.Add(
        NAMED(followHorizontal, followVertical, groundLevel, belowGround, headroom, maxZoom, zoomOutTime, zoomInTime));
}

CameraTarget& CameraRig::AddCameraTarget(Object& target, float influenceH, float influenceV) {
    // Growing a deque at its end moves no element, so references handed out earlier stay valid.
    return targets.emplace_back(CameraTarget{&target, influenceH, influenceV});
}

CameraTarget* CameraRig::GetCameraTarget(const Object& target) {
    const auto found = std::ranges::find(targets, &target, [](const auto& known) { return known.object.Get(); });
    return found == targets.end() ? nullptr : &*found;
}

Vec2 CameraRig::ScreenSizeInWorld() const {
    return camera->ViewSize();
}

void CameraRig::OnCreated() {
    camera = &object->Require<Camera>();
    // An axis that is not followed keeps this focus.
    midPoint = focus = position = object->position;
}

void CameraRig::OnLateFrame() {
    // The first update takes the place that smoothing would lead to.
    const float seconds = std::exchange(isFirstUpdate, false) ? LargestFloat : Time::Delta();
    // Comes before the zones, which test this point.
    UpdateMidPoint();
    const Vec2 wanted = exclusiveTargetPosition.value_or(midPoint);
    if (followHorizontal) focus.x = wanted.x;
    if (followVertical) focus.y = wanted.y;

    const auto zones = CameraZone::Active();
    float zoneZoom = 1;
    for (const auto& zone : zones) {
        zone->Update(*this, seconds);
        zoneZoom *= zone->Zoom();
    }
    // Sets the zoom, so it comes before the lead is scaled by the view's width.
    FollowVertically(zoneZoom, seconds);

    float x = focus.x;
    if (auto* forward = object->Get<ForwardFocus>()) x += forward->Update(seconds) * ScreenSizeInWorld().x;
    for (const auto& zone : zones) x = zone->Pull(x);
    if (const auto* limit = object->Get<SpeedLimit>()) x = limit->Limit(position.x, x, seconds);
    position.x = x;

    auto* shake = object->Get<CameraShake>();
    // Takes the real delta, as the first update's huge `seconds` would age every shake past its
    // end.
    object->position = position + (shake ? shake->Update(Time::Delta()) : Vec2{0, 0});
}

void CameraRig::UpdateMidPoint() {
    Vec2 sum{0, 0}, weight{0, 0};
    for (const auto& target : targets) {
        if (!target.object) continue;
        const Vec2 influence{target.influenceH, target.influenceV};
        sum += target.object->DrawnMatrix().origin * influence;
        weight += influence;
    }
    // Without any weight on an axis the last mid point stands. Targets at 0 and 10 with influences
    // 1 and 3 give 7.5.
    if (weight.x > 0) midPoint.x = sum.x / weight.x;
    if (weight.y > 0) midPoint.y = sum.y / weight.y;
}

void CameraRig::FollowVertically(float zoneZoom, float seconds) {
    const float unzoomedHeight = camera->ViewSize().y / camera->zoom;
    const float top = focus.y + headroom;
    // The zoom at which ground margin and headroom just fit. With an unzoomed height of 12.8, the
    // ground at 0 and the focus at 8, it is 12 / 10 = 1.2.
    const float needed = std::min((top - groundLevel) / (unzoomedHeight - belowGround), maxZoom);
    const float wanted = std::max(needed, zoneZoom);
    // Eases just the part above the zones' zoom, since the zones ease their own.
    heightZoom =
        Approach(heightZoom, wanted - zoneZoom, wanted - zoneZoom > heightZoom ? zoomOutTime : zoomInTime, seconds);
    camera->zoom = zoneZoom + heightZoom;

    const float height = unzoomedHeight * camera->zoom;
    // Holds the ground margin until the view's top would come closer to the focus than four fifths
    // of the headroom, then lifts.
    const float bottom = std::max(groundLevel - belowGround * camera->zoom, top - headroom / 5 - height);
    position.y = bottom + height / 2;
}

}  // namespace Engine
