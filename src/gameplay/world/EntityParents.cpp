/*
 * Finds the parent by name under the singleton's own object, or creates it there, and reattaches
 * the child.
 */
#include "gameplay/world/EntityParents.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(EntityParents);

void EntityParents::Parent(Object& child, const std::string& parentName) {
    auto& root = *Instance().object;
    auto* parent = root.FindChild(parentName);
    child.SetParentInPlace(parent ? parent : &Object::Create(parentName, &root));
}

}  // namespace Orrikel::Vrom
