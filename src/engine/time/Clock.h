// Game clocks: named time scales on top of engine time, for slow motion and pauses that reach only some things.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Clock : public Component {
public:
    /// The active clock of that name, or null.
    static Clock* Find(std::string_view name);

    void Describe(Fields& fields) override;

    /// Its own scale times its parent's; 0 from the moment either is paused.
    float TimeScale() const;
    /// This frame's length on this clock.
    float DeltaTime() const;
    /// Moves its own scale evenly to `target` over that much engine time, paused or not; at once for 0.
    void LerpTimeScale(float target, float seconds);

    bool paused = false;

private:
    void OnCreated() override;
    void OnFrame() override;

    std::string name;
    Ref<Clock> parent;
    float ownScale = 1;
    float targetScale = 1;
    float secondsToTarget = 0;
};

/// An object's view of a clock. The object's body and particles follow it. Without such a clock it runs on engine time.
class Timeline : public Component {
public:
    void Describe(Fields& fields) override;

    float TimeScale() const;
    float DeltaTime() const;
    float FixedDeltaTime() const;
    /// For co_await. A wait on a timeline that is gone never ends.
    Delay Wait(float seconds);

private:
    std::string clock;
    mutable Ref<Clock> found;
};

}  // namespace Engine
