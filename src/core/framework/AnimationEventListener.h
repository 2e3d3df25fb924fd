#pragma once

#include "core/framework/EventOf.h"
#include "engine/scene/Component.h"

namespace Orrikel {

NAMED_ENUM(AnimationEventType, None, Completed, WhiteScreen)

/// Relays to code those events of its object's Animator that are named like an AnimationEventType.
class AnimationEventListener : public Component {
public:
    using RaiseEventHandler = void(AnimationEventType type);

    void RaiseEvent(AnimationEventType type) { onRaiseEventE.Raise(type); }

    EventOf<RaiseEventHandler> onRaiseEventE;

private:
    void OnCreated() override;
};

}  // namespace Orrikel
