/*
 * Plays named states of key frames on the objects below its owner. Reading binds each target to
 * its object, and OnCreated checks the state names that the content refers to. Play then picks a
 * state and shows its first pose, and OnFrame advances the time, applies the keys, emits the
 * events passed and goes on to the next state.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Errors.h"
#include "engine/graphics/Drawable.h"
#include "engine/time/Time.h"

namespace Engine {

REGISTER_COMPONENT(Animator);

void Animator::Target::Describe(Fields& fields) {
    TransformKeys::Describe(fields);
    fields.Add(NAMED(alpha, active));
}

void Animator::Target::Apply(float time) const {
    if (!object) return;
    if (x) object->position.x = x.At(time);
    if (y) object->position.y = y.At(time);
    if (rotation) object->rotation = rotation.At(time);
    // Sets both axes, so it must come before scaleX and scaleY, which then replace one axis each.
    if (scale) object->scale = Vec2(scale.At(time));
    if (scaleX) object->scale.x = scaleX.At(time);
    if (scaleY) object->scale.y = scaleY.At(time);
    if (alpha) object->Require<Fadeable>().SetAlpha(Clamp(alpha.At(time), 0, 1));
    if (active) object->SetActive(active.At(time));
}

void Read(const Data& data, Animator::Targets& targets) {
    Object* owner = data.scope.object;
    for (const auto& [path, keys] : data.Members()) {
        auto& target = targets.emplace_back();
        Read(keys, target);
        // The path "." stands for the animator's own object.
        target.object = path == "." ? owner : owner->FindChild(path);
        if (!target.object) keys.Fail("there is no such object below " + owner->name);
        if (target.alpha && !target.object->Get<Fadeable>()) keys.Fail("the object has nothing with an alpha");
    }
}

void Animator::Animation::Describe(Fields& fields) {
    Clip::Describe(fields);
    fields.Add(NAMED(objects, loop, next));
}

void Animator::Describe(Fields& fields) {
    fields.Add(NAMED(states, triggers, defaultState, realTime));
}

void Animator::Play(const std::string& state) {
    // Looked up before anything changes, so an unknown name throws and leaves the present state
    // playing.
    const auto& animation = Named(state);
    current = state;
    time = 0;
    ++plays;
    for (const auto& target : animation.objects) target.Apply(0);
}

void Animator::SetTrigger(const std::string& trigger) {
    Play(triggers.contains(trigger) ? triggers.at(trigger) : trigger);
}

void Animator::OnCreated() {
    // A misspelt state name in the content thus fails at creation, not in the middle of play.
    for (const auto& [trigger, state] : triggers) Named(state);
    for (const auto& [name, state] : states) {
        if (!state.next.empty()) Named(state.next);
    }
    if (!defaultState.empty()) Named(defaultState);
}

void Animator::OnEnable() {
    // OnDisable clears `current`, so enabling again starts the default state from its beginning.
    if (current.empty() && !defaultState.empty()) Play(defaultState);
}

void Animator::OnFrame() {
    if (current.empty()) return;
    const auto& animation = Named(current);
    // The comparison is strict, and the time is left past the end. The frame that crosses the end
    // still shows the last pose and emits the last events; the frames after it stop here.
    if (!animation.loop && time > animation.duration) return;

    const float from = std::exchange(time, time + (realTime ? Time::RealDelta() : Time::Delta()));
    // A handler may play another state, or this same one again, which the name alone would not
    // show. The count does, and the remaining events and the `next` state are then dropped.
    const auto isSuperseded = [this, play = plays] { return plays != play || !IsRunning(); };
    for (const auto& target : animation.objects) target.Apply(animation.TimeAt(time, animation.loop));
    for (const auto& event : animation.EventsBetween(from, time, animation.loop)) {
        if (!isSuperseded()) Guarded([&] { events.Emit(event); });
    }
    const bool hasEnded = !animation.loop && time > animation.duration;
    if (hasEnded && !animation.next.empty() && !isSuperseded()) Play(animation.next);
}

const Animator::Animation& Animator::Named(const std::string& state) const {
    if (!states.contains(state)) throw ContentError(object->Path() + ": its Animator has no state \"" + state + '"');
    return states.at(state);
}

}  // namespace Engine
