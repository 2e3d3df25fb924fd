// The base of all behaviour. A component belongs to one object and is driven through its hooks; what a hook throws
// is logged, and play goes on.
#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

/// Lets templates name a component type. Once per type, in its source file and its namespace.
#define REGISTER_COMPONENT(Type)         \
    static const bool registered##Type = \
        ::Engine::Detail::Register(#Type, []() -> ::Engine::Component* { return new Type; })

namespace Engine {

class Component : public Tracked {
public:
    ~Component() override;

    /// Lists the authored fields; an override calls its base class first. Every component also has "enabled", and
    /// "hookOrder": lower ones get their hooks first, equal ones in the order they were made.
    virtual void Describe(Fields&) {}

    Object* object = nullptr;  ///< Set before any hook runs.

    Bag whileEnabled;  ///< Subscriptions that end when the component is next disabled.
    Bag whileAlive;    ///< Subscriptions that end when it is destroyed.

    /// The component's own switch.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Whether it is switched on and its object is active.
    bool IsRunning() const { return isRunning; }
    /// Disables this component at once and takes it off its object at the end of the frame.
    void Remove();

    /// Runs the routine up to its first wait, and from then on once a frame. It stops when the object is deactivated,
    /// and does not begin on an inactive one. `keepAlive` is held for as long as the routine is.
    RoutineHandle StartRoutine(Routine routine, std::shared_ptr<void> keepAlive = {});
    void StopAllRoutines();

    /// This component as a T, or null. Much quicker than a dynamic_cast, whose answer it remembers for each class.
    template <class T>
    T* As() {
        static constinit std::array<std::optional<bool>, MostKinds> isKindOfT;
        auto& isT = isKindOfT[kind];
        if (!isT) isT = dynamic_cast<T*>(this) != nullptr;
        if (!*isT) return nullptr;
        if constexpr (std::derived_from<T, Component>) return static_cast<T*>(this);
        return dynamic_cast<T*>(this);
    }

protected:
    /// Once, when the whole template has been built and wired, whether or not the object is active.
    virtual void OnCreated() {}
    virtual void OnEnable() {}
    /// Once, before the first frame hook or physics step of the running component.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After all frame hooks, routines and tweens.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed.
    virtual void OnDestroy() {}
    /// The pool is about to hand the object out again; its authored fields are already back as they were.
    virtual void OnReused() {}
    /// The application lost focus (it is paused or closing) or got it back.
    virtual void OnFocus(bool /*hasFocus*/) {}

private:
    friend class World;
    friend class Template;
    friend class Pool;

    static constexpr std::size_t MostKinds = 1024;

    std::size_t kind = 0;  ///< A number for its class, which the World gives it.
    std::vector<RoutineHandle> routines;
    int hookOrder = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
};

namespace Detail {
bool Register(const char* typeName, Component* (*make)());
Object& ResolveReference(const Data& data);
}  // namespace Detail

/// A reference inside a template: "." for the component's own object, or a name or path such as "Panel/Title". The
/// nearest match wins: among the object's descendants, then its parent's, and so on up to the template's root.
template <class T>
void Read(const Data& data, Ref<T>& reference) {
    Object& object = Detail::ResolveReference(data);
    if constexpr (std::same_as<T, Object>) {
        reference = &object;
    } else if (!(reference = object.Get<T>())) {
        data.Fail(object.name + " has no " + TypeName<T>());
    }
}

}  // namespace Engine
