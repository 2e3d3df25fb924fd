/*
 * Eases the gameplay clock down, and leaves the way back to a routine of its own that outlasts the
 * call.
 */
#include "gameplay/run/TimeController.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(TimeController);

void TimeController::Describe(Fields& fields) {
    fields.Add(NAMED(gameplay, movement, gameplayTimeline, movementTimeline));
}

float TimeController::deltaTime() {
    return Instance().gameplayTimeline->DeltaTime();
}

void TimeController::SlowMotion(float easeIn, float stay, float easeOut) {
    constexpr float SlowScale = 0.1f;
    auto& time = Instance();
    time.gameplay->LerpTimeScale(SlowScale, easeIn);
    // With 0.2, 1 and 0.5, the recovery starts at 1.2 seconds and ends at 1.7.
    time.StartRoutine(time.Recover(easeIn + stay, easeOut));
}

Routine TimeController::Recover(float after, float easeOut) {
    co_await Wait(after);
    gameplay->LerpTimeScale(1, easeOut);
}

}  // namespace Orrikel::Vrom
