#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/World.h"

namespace Orrikel {

/// The base of a component of which there is one; T is that component itself. It lives and dies with its scene unless
/// it asks otherwise.
template <class T>
class ComponentSingleton : public Component {
public:
    /// The registered one, else the first active one, else a new one on an object named after the type.
    static T& Instance() {
        if (!Existing()) instance = World::Find<T>();
        if (!Existing()) instance = &Object::Create(TypeName<T>()).template Add<T>();
        return *instance;
    }

    /// The registered one, or null; for code that must not bring one into being, such as a scene's teardown.
    static T* Existing() { return instance && !instance->IsDestroyed() ? instance.Get() : nullptr; }

protected:
    /// Unlike Existing, also during the frame in which it is destroyed.
    static Ref<T> Registered() { return instance; }

    /// Registers this one, unless another is. An override calls it first.
    void OnCreated() override {
        if (!Existing()) instance = static_cast<T*>(this);
        DestroyDuplicates();
    }

private:
    /// Destroys this one's whole object if another is registered.
    void DestroyDuplicates() {
        if (Existing() != this) object->Destroy();
    }

    static inline Ref<T> instance;
};

}  // namespace Orrikel
