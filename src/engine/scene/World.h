// Every object of the running game, and the passes that drive their components.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class World {
public:
    /// The nameless object whose children are the top of the scene.
    static Object& Root();

    /// The first component that is a T on an active object, in hook order; or null.
    template <class T>
    static T* Find() {
        for (auto* component : Components()) {
            if (auto* match = IfActive<T>(component)) return match;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (auto* component : Components()) {
            if (auto* match = IfActive<T>(component)) found.push_back(match);
        }
        return found;
    }

    /// The active objects with that tag, depth first.
    static std::vector<Object*> FindWithTag(std::string_view tag);

    /// Holds something until the end of the frame, for code that may still be running inside it.
    static void KeepUntilFrameEnds(std::shared_ptr<void> something);

    // The passes of the loop, for the Runtime.
    static void RunPhysicsHooks();
    static void RunFrameHooks();
    static void RunLateHooks();
    static void RunFocusHooks(bool hasFocus);
    static void StartNewComponents();
    static void FreeDestroyed();
    /// Disables everything, then frees it. Objects kept across scenes stay unless `everything`.
    static void Unload(bool everything);

private:
    friend class Object;
    friend class Component;
    friend class Template;

    struct State;

    template <class T>
    static T* IfActive(Component* component) {
        return component->object->IsActive() && !component->IsDestroyed() ? component->As<T>() : nullptr;
    }

    static const std::vector<Component*>& Components();
    static void Adopt(Component& component);
    static void Wake(std::vector<Component*> components);
    static void Refresh(std::vector<Component*> components);
    static void Destroy(const std::vector<Object*>& objects);
    static void Remove(Component& component);
    static void Condemn(Component& component);
    static void Run(void (Component::*hook)());
};

}  // namespace Engine
