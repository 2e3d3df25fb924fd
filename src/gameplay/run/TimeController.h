// The run's two clocks. Slow motion and pauses act on "gameplay"; "movement" follows it and can also stop alone.
#pragma once

#include "core/framework/ComponentSingleton.h"
#include "engine/time/Clock.h"

namespace Orrikel::Vrom {

class TimeController : public ComponentSingleton<TimeController> {
public:
    void Describe(Fields& fields) override;

    /// This frame's length on the gameplay clock.
    static float deltaTime();

    /// Drops the gameplay clock to a tenth and brings it back; seconds of engine time. A call does not cancel an
    /// earlier one, whose recovery still comes at its own time.
    static void SlowMotion(float easeIn, float stay, float easeOut);

    static void PauseGameplay() { Instance().gameplay->paused = true; }
    static void ResumeGameplay() { Instance().gameplay->paused = false; }
    static void PauseMovement() { Instance().movement->paused = true; }
    static void ResumeMovement() { Instance().movement->paused = false; }
    static void Freeze(float easeIn) { Instance().movement->LerpTimeScale(0, easeIn); }
    static void Unfreeze(float easeOut) { Instance().movement->LerpTimeScale(1, easeOut); }

    Ref<Timeline> gameplayTimeline;
    Ref<Timeline> movementTimeline;

private:
    Routine Recover(float after, float easeOut);

    Ref<Clock> gameplay;
    Ref<Clock> movement;
};

}  // namespace Orrikel::Vrom
