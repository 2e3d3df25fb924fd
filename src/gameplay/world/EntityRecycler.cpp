/*
 * Subscribes to the trigger events of the colliders below this object while it is enabled, and
 * carries those colliders along with the hero on physics steps.
 */
#include "gameplay/world/EntityRecycler.h"

#include "engine/physics/Collider.h"
#include "gameplay/world/EntitySpawner.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(EntityRecycler);

void EntityRecycler::Construct(Object& hero, EntitySpawner& spawner) {
    player = &hero;
    entitySpawner = &spawner;
}

void EntityRecycler::OnEnable() {
    for (auto* collider : object->GetInChildren<Collider>()) {
        whileEnabled += collider->OnTriggerEnter().Subscribe([this](Collider& other) {
            // What is already back in the pool may still have a contact to report.
            if (!other.object->IsActive()) return;
            // The collider may sit on a child, so the IRecycleable above it names the root that
            // goes back.
            if (auto* caught = other.object->GetInParents<IRecycleable>()) entitySpawner->Recycle(caught->RootObject());
        });
    }
}

void EntityRecycler::OnPhysicsStep() {
    if (player) object->SetWorldPosition({player->WorldPosition().x, object->WorldPosition().y});
}

}  // namespace Orrikel::Vrom
