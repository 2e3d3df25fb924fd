/*
 * Hands out copies of templates and takes them back for reuse. A first Spawn builds a copy,
 * remembers its authored state as a list of closures and marks its root with a Pooled component.
 * Recycle switches the copy off and lists it under its template's path, where a later Spawn finds
 * it, runs the closures and switches it on.
 */
#include "engine/scene/Pool.h"

#include <map>

#include "engine/base/Global.h"
#include "engine/time/Tween.h"

namespace Engine {
namespace {

/// Marks a copy as the pool's, and knows how to make it as new.
struct Pooled : Component {
    std::string source;
    Fields::Restorers restorers;
    bool isIdle = false;
};

struct IdleObjects : std::map<std::string, std::vector<Ref<Pooled>>> {};

Pooled* TakeIdle(const Template& source) {
    for (auto& idle = Global<IdleObjects>()[source.Path()]; !idle.empty();) {
        auto* pooled = idle.back().Get();
        idle.pop_back();
        // An entry can outlive its object, for instance when the scene was unloaded, so dead ones
        // are dropped until a live one turns up.
        if (pooled && !pooled->IsDestroyed()) return pooled;
    }
    return nullptr;
}

}  // namespace

Object& Pool::Spawn(const Template& source, Vec2 position, float rotation) {
    auto* reused = TakeIdle(source);
    auto& root = reused ? *reused->object : Template::Build(source.Authored(), source.Name(), nullptr);
    if (reused) {
        reused->isIdle = false;
        root.SetParent(nullptr);
        // The root is still switched off, so its parts stay inactive until SetActive below, when
        // the new place is set too.
        for (const auto& restore : reused->restorers) restore();
    }
    root.position = position;
    root.rotation = rotation;
    if (reused) {
        root.SetActive(true);
        return root;
    }
    // Taken before Wake, so that what the creation hooks change is not mistaken for authored
    // state.
    auto restorers = Remember(root);
    Template::Wake(root);
    auto& pooled = root.Add<Pooled>();
    pooled.source = source.Path();
    pooled.restorers = std::move(restorers);
    return root;
}

Object& Pool::Spawn(const Template& source) {
    return Spawn(source, source.Position(), source.Rotation());
}

void Pool::Recycle(Object& object) {
    auto* pooled = object.Get<Pooled>();
    if (!pooled) return object.Destroy();
    // A second entry for the same object would let two Spawns hand it out.
    if (std::exchange(pooled->isIdle, true)) return;
    object.SetActive(false);
    for (auto* part : object.Tree()) KillTweens(*part);
    Global<IdleObjects>()[pooled->source].push_back(pooled);
}

Fields::Restorers Pool::Remember(Object& root) {
    Fields::Restorers restorers;
    for (auto* part : root.Tree()) {
        const Ref<Object> parent = part == &root ? nullptr : part->Parent();
        restorers.push_back([object = Ref(part), parent, position = part->position, rotation = part->rotation,
                             scale = part->scale, isActive = part->IsActiveSelf()] {
            if (!object) return;
            object->position = position;
            object->rotation = rotation;
            object->scale = scale;
            // Null for the root, whose parent and switch are left to Spawn.
            if (!parent) return;
            object->SetParent(parent.Get());
            object->SetActive(isActive);
        });
        for (const auto& owned : part->Components()) {
            Fields::Restorers values;
            Fields fields(values);
            owned->Describe(fields);
            restorers.push_back([component = Ref(owned.get()), values, isEnabled = owned->IsEnabled()] {
                if (!component) return;
                for (const auto& restore : values) restore();
                component->SetEnabled(isEnabled);
                component->OnReused();
            });
        }
    }
    return restorers;
}

}  // namespace Engine
