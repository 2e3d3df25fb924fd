// Keeps the scene tidy: spawned things hang under one child of this object per kind.
#pragma once

#include "core/framework/ComponentSingleton.h"

namespace Orrikel::Vrom {

class EntityParents : public ComponentSingleton<EntityParents> {
public:
    /// The child keeps its place in the world. A parent is made when it is first asked for.
    static void Parent(Object& child, const std::string& parentName);
};

}  // namespace Orrikel::Vrom
