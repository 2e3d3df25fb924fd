/*
 * Turns the event names of an Animator into AnimationEventType values for the subscribers of
 * onRaiseEventE.
 */
#include "core/framework/AnimationEventListener.h"

#include "engine/animation/Animator.h"

namespace Orrikel {

REGISTER_COMPONENT(AnimationEventListener);

void AnimationEventListener::OnCreated() {
    auto* animator = object->Get<Animator>();
    if (!animator) return;
    whileAlive += animator->OnEvent().Subscribe([this](const std::string& name) {
        // A name that matches no enumerator is dropped, not reported.
        if (const auto type = ParseEnum<AnimationEventType>(name)) RaiseEvent(*type);
    });
}

}  // namespace Orrikel
