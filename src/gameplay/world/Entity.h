// The contracts of everything that the world builder puts into a run.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Template.h"

namespace Orrikel::Vrom {

class Player;
struct MilestoneConfig;

/// A member's name is also the folder of its templates and the name of their parent object.
NAMED_ENUM(EntityType, AerialEnemy, GroundEnemy, Building, Terrain, Wall, Boss)

/// Both calls are made at every spawn, in this order, also when the pool reuses the object.
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual void Construct(Player&) {}
    /// The row lives as long as the game.
    virtual void Initialize(const MilestoneConfig&) {}
};

/// Something that the recycler returns to the pool once the hero has left it behind.
class IRecycleable {
public:
    virtual ~IRecycleable() = default;
    virtual Object& RootObject() = 0;
};

}  // namespace Orrikel::Vrom
