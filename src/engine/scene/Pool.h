// Reuses copies of templates. A reused object has its template's tree, places, switches and authored fields back;
// what else its components keep is up to them (Component::OnReused). Idle objects go with the scene.
#pragma once

#include "engine/scene/Template.h"

namespace Engine {

class Pool {
public:
    /// A copy at the top of the scene, enabled at that place.
    static Object& Spawn(const Template& source, Vec2 position, float rotation = 0);
    /// A copy at the template's own place.
    static Object& Spawn(const Template& source);

    /// Deactivates the object and keeps it for a later Spawn. Returning it twice is harmless; an object that did not
    /// come from the pool is destroyed.
    static void Recycle(Object& object);

private:
    static Fields::Restorers Remember(Object& root);
};

}  // namespace Engine
