/*
 * Holds the handles of a component's running routines and passes its switch and its removal on to
 * the World.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Engine {

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    World::Refresh({this});
}

void Component::Remove() {
    if (!isDestroyed) World::Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::shared_ptr<void> keepAlive) {
    if (!object->IsActive() || isDestroyed) return {};
    std::erase_if(routines, [](const auto& handle) { return !handle.IsRunning(); });
    // This is a copy, because the routine's first stretch may start further routines and so move
    // the list's elements.
    const auto handle = routines.emplace_back(Routines::Add(std::move(routine), std::move(keepAlive)));
    Routines::Begin(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (auto& routine : std::exchange(routines, {})) routine.Stop();
}

}  // namespace Engine
