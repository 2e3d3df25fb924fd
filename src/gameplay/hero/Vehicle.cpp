/*
 * Starts and ends one ride across the parts of a vehicle. Construct() hands them the hero's
 * components, Initialize() sets them going, and Deconstruct() releases them and gives the hero's
 * picture back. Contacts found during the ride go from the colliders to CollisionResolver.
 */
#include "gameplay/hero/Vehicle.h"

#include "engine/animation/Skeleton.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerAnimation.h"
#include "gameplay/world/CollisionResolver.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(Vehicle);

void VehicleControl::Construct(Player& rider) {
    player = &rider;
    movement = rider.movement;
    // Drops what an earlier ride left, since one vehicle object can serve several rides.
    disposable.Clear();
}

void VehicleCollision::Describe(Fields& fields) {
    fields.Add(NAMED(vehicleCollider));
}

void VehicleCollision::Construct(Ref<Collider> heroCollider) {
    playerCollider = heroCollider;
    disposable.Clear();
}

void VehicleCollision::Initialize() {
    for (const auto& source : {playerCollider, vehicleCollider}) {
        // Either collider may be absent; contacts of the other are still resolved.
        if (!source) continue;
        disposable += source->OnTriggerEnter().Subscribe(
            [source](Collider& target) { CollisionResolver::Resolve(*source, target); });
    }
}

void VehicleView::Describe(Fields& fields) {
    fields.Add(NAMED(vehicleAnim, playerAnchor));
}

void VehicleView::Construct(Ref<PlayerAnimation> hero) {
    playerAnim = hero;
    Snap();
}

void VehicleView::Snap() {
    // Remembered before the move and even without an anchor, so UnSnap() knows where to return
    // him.
    originalParent = playerAnim->object->Parent();
    if (playerAnchor) HangHeroUnder(*playerAnchor);
}

void VehicleView::UnSnap() {
    // The exchange empties the reference, so a second call does nothing.
    if (const auto parent = std::exchange(originalParent, nullptr)) HangHeroUnder(*parent);
}

void VehicleView::HangHeroUnder(Object& parent) {
    playerAnim->object->SetParent(&parent);
    // Reset after the new parent is set, so the picture sits exactly on it and keeps no offset or
    // tilt from the old one.
    playerAnim->object->position = {0, 0};
    playerAnim->object->rotation = 0;
}

void Vehicle::Describe(Fields& fields) {
    fields.Add(NAMED(control, collision, view, vehicleFSM));
}

void Vehicle::Construct(VehicleConfig request, Player& player) {
    config = request;
    control->Construct(player);
    view->Construct(player.playerAnimation);
    collision->Construct(player.playerCollider);
}

void Vehicle::Initialize(VehicleType previousVehicle) {
    control->Initialize();
    view->Initialize();
    collision->Initialize();
    // Goes last, because entering the first state may already use the control and the view.
    if (vehicleFSM) vehicleFSM->object->Require<IVehicle>().Initialize(previousVehicle);
}

void Vehicle::Deconstruct() {
    control->Deconstruct();
    // Must happen before the vehicle's object is disabled or destroyed, or the hero's picture
    // would share its fate.
    view->UnSnap();
    collision->Deconstruct();
    // A failure while leaving the state is logged and goes no further, so the switch to the next
    // vehicle can finish.
    try {
        if (vehicleFSM) vehicleFSM->ClearState();
    } catch (const std::exception& failure) {
        Log::Warning("FIX THIS : {}", failure.what());
    }
}

}  // namespace Orrikel::Vrom
