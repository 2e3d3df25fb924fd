/*
 * Drives the components of the running game through their hooks, from one list and a few queues in
 * a shared global State. Wake marks new components as created and hands them to Refresh, which
 * turns components on or off and queues those not yet started. Run starts what is queued, sorts in
 * what is new, then calls one hook on what runs. Destruction takes two steps: Destroy and Remove
 * disable, mark and queue, and FreeDestroyed later calls OnDestroy and releases the memory.
 */
#include "engine/scene/World.h"

#include <typeindex>
#include <unordered_map>

#include "engine/base/Errors.h"
#include "engine/base/Global.h"

namespace Engine {

struct World::State {
    Object root{"", nullptr};
    std::vector<Component*> components;  ///< In hook order, but for those added since the last pass began.
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Component*> doomedComponents;
    std::vector<std::shared_ptr<void>> kept;
    std::size_t sorted = 0;  ///< How many of `components` are in hook order.
};

Object& World::Root() {
    return Global<State>().root;
}

std::vector<Object*> World::FindWithTag(std::string_view tag) {
    auto objects = Root().Tree();
    std::erase_if(objects, [&](const Object* object) { return !object->IsActive() || object->tag != tag; });
    return objects;
}

void World::KeepUntilFrameEnds(std::shared_ptr<void> something) {
    Global<State>().kept.push_back(std::move(something));
}

void World::RunPhysicsHooks() {
    Run(&Component::OnPhysicsStep);
}

void World::RunFrameHooks() {
    Run(&Component::OnFrame);
}

void World::RunLateHooks() {
    Run(&Component::OnLateFrame);
}

void World::RunFocusHooks(bool hasFocus) {
    // Works on a copy, since a hook may add components and so move the list's storage. Those added
    // get no call this time. Unlike Run, this also reaches components that have not had OnStart.
    for (auto* component : std::vector(Components())) {
        if (component->isRunning) Guarded([&] { component->OnFocus(hasFocus); });
    }
}

void World::StartNewComponents() {
    // Taking the whole queue leaves an empty one for what OnStart creates or enables. That forms
    // the next batch, started in this same call but after the current batch, even where its
    // hookOrder is lower.
    for (auto& unstarted = Global<State>().unstarted; !unstarted.empty();) {
        auto batch = std::exchange(unstarted, {});
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const auto& component) { return component->hookOrder; });
        for (const auto& component : batch) {
            // One turned off before its turn keeps isStarted false, so Refresh queues it again
            // when it is next enabled. One turned off and on again while waiting is queued twice,
            // and the exchange lets only the first entry start it.
            if (!component->isRunning || std::exchange(component->isStarted, true)) continue;
            Guarded([&] { component->OnStart(); });
        }
    }
}

void World::FreeDestroyed() {
    auto& state = Global<State>();
    // Whatever was put under a destroyed object since then goes with it.
    std::vector<Object*> doomed;
    // Copied out because hooks under Destroy may lengthen doomedObjects. The objects are already
    // marked, so Destroy does not queue them a second time.
    for (const auto& object : state.doomedObjects) doomed.push_back(&*object);
    Destroy(doomed);

    // A destruction hook may destroy more, which lengthens the list.
    for (std::size_t i = 0; i < state.doomedComponents.size(); ++i) {
        auto* component = state.doomedComponents[i];
        // A component destroyed before Wake reached it never had OnCreated, so it gets no
        // OnDestroy either.
        if (component->isCreated) Guarded([&] { component->OnDestroy(); });
    }
    Routines::DropFinished();
    state.kept.clear();

    if (!state.doomedComponents.empty()) {
        const auto isDestroyed = [](const auto& component) { return component->IsDestroyed(); };
        // Has to be counted before the erasure: with 5 of 7 sorted, and one gone from each part, 4
        // of 5 remain sorted.
        state.sorted -= std::count_if(state.components.begin(), state.components.begin() + state.sorted, isDestroyed);
        std::erase_if(state.components, isDestroyed);
        for (auto* component : std::exchange(state.doomedComponents, {})) {
            std::erase_if(component->object->components, [&](const auto& owned) { return owned.get() == component; });
        }
    }
    for (const auto& object : std::exchange(state.doomedObjects, {})) delete object.Get();
}

void World::Unload(bool everything) {
    // Hooks that run during the unload may make new objects; those go too.
    while (true) {
        auto objects = Root().Children();
        std::erase_if(objects, [&](const Object* object) { return object->isKept && !everything; });
        if (objects.empty()) break;
        Destroy(objects);
        FreeDestroyed();
    }
}

const std::vector<Component*>& World::Components() {
    return Global<State>().components;
}

void World::Adopt(Component& component) {
    static std::unordered_map<std::type_index, std::size_t> kinds;  // Like the classes, these outlast a game.
    // Numbers the classes from 0 as they first appear; a class seen before keeps its number. The
    // typeid gives the full class only once construction has got past the base, so a call from
    // Component's constructor would give every class the same number.
    component.kind = kinds.try_emplace(typeid(component), kinds.size()).first->second;
    if (component.kind >= Component::MostKinds) throw std::length_error("There are too many classes of component");
    Global<State>().components.push_back(&component);
}

void World::Wake(std::vector<Component*> components) {
    std::ranges::stable_sort(components, {}, &Component::hookOrder);
    for (auto* component : components) {
        if (component->isDestroyed) continue;
        component->isCreated = true;
        Guarded([&] { component->OnCreated(); });
    }
    // Comes after the loop, so every OnCreated of the batch has run before the first OnEnable.
    Refresh(std::move(components));
}

void World::Refresh(std::vector<Component*> components) {
    std::ranges::stable_sort(components, {}, &Component::hookOrder);
    for (auto* component : components) {
        const bool shouldRun =
            component->isCreated && component->isEnabled && !component->isDestroyed && component->object->IsActive();
        if (shouldRun == component->isRunning) continue;
        // Set ahead of the hooks, so that a hook leading back here finds the state settled and
        // does not switch the component twice.
        component->isRunning = shouldRun;
        if (shouldRun) {
            if (!component->isStarted) Global<State>().unstarted.push_back(component);
            Guarded([&] { component->OnEnable(); });
        } else {
            // Destroy marks only the top objects before it calls Refresh, so a component further
            // down is known to be going only by its tree.
            const bool isGone = component->isDestroyed || component->object->IsInDestroyedTree();
            if (isGone) component->whileEnabled.Abandon();
            component->whileEnabled.Clear();
            Guarded([&] { component->OnDisable(); });
        }
    }
}

void World::Destroy(const std::vector<Object*>& objects) {
    std::vector<Component*> changed;
    for (auto* top : objects) {
        if (!top->isDestroyed) Global<State>().doomedObjects.push_back(top);
        top->isDestroyed = true;
        top->CollectActivityChanges(changed);
    }
    // Hooks run while the components still find each other; they may also take children out of the doomed trees.
    Refresh(std::move(changed));
    for (auto* top : objects) {
        // Walked afresh after the hooks, so a child they moved out is spared and one they put in
        // is condemned.
        for (auto* object : top->Tree()) {
            object->isDestroyed = true;
            for (const auto& component : object->components) Condemn(*component);
        }
    }
}

void World::Remove(Component& component) {
    Condemn(component);
    Refresh({&component});
}

void World::Condemn(Component& component) {
    // Queues a component once however often it is condemned, so OnDestroy is not repeated.
    if (std::exchange(component.isDestroyed, true)) return;
    component.whileEnabled.Abandon();
    component.whileAlive.Abandon();
    component.StopAllRoutines();
    Global<State>().doomedComponents.push_back(&component);
}

void World::Run(void (Component::*hook)()) {
    StartNewComponents();
    auto& state = Global<State>();
    auto& components = state.components;
    if (state.sorted < components.size()) {
        const auto firstNew = components.begin() + state.sorted;
        // Sorts only the tail, then merges it: orders 0, 5, 5 with new 5, -1 become -1, 0, 5, 5,
        // 5, the new 5 last, as equals keep their order of arrival.
        std::ranges::stable_sort(firstNew, components.end(), {}, &Component::hookOrder);
        std::ranges::inplace_merge(components, firstNew, {}, &Component::hookOrder);
        state.sorted = components.size();
    }
    // By index: a hook may add components.
    for (std::size_t i = 0; i < state.sorted; ++i) {
        auto* component = components[i];
        // A component that an earlier hook of this pass enabled for the first time is running but
        // not started, and waits for the next pass.
        if (component->isRunning && component->isStarted) Guarded([&] { (component->*hook)(); });
    }
}

}  // namespace Engine
