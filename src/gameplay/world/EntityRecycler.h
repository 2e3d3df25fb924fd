// Follows the hero along x, and returns to the pool whatever recyclable thing meets one of its colliders.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

class EntitySpawner;

class EntityRecycler : public Component {
public:
    void Construct(Object& player, EntitySpawner& entitySpawner);

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    Ref<Object> player;
    Ref<EntitySpawner> entitySpawner;
};

}  // namespace Orrikel::Vrom
