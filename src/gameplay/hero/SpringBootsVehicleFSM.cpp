/*
 * Decides what a bounce is worth by the state in which it lands: normal in Jumping, perfect in
 * Retracting. Taps, bounces and a timer move the ride between the two through subscriptions that
 * last as long as the state. Jumping also watches for the end of the ride.
 */
#include "gameplay/hero/SpringBootsVehicleFSM.h"

#include "engine/time/Time.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(SpringBootsVehicleCollision);
REGISTER_COMPONENT(SpringBootsVehicleFSM);

void SpringBootsVehicleFSM::Initialize(VehicleType /*previousVehicle*/) {
    ChangeState<SpringBootsVehicleControlState_None>();
}

void SpringBootsVehicleControlState_Jumping::OnEnter() {
    control->OnSpringOpen(false);
    // Checked at each step because the end depends on the hero starting to fall, which no event
    // reports.
    whileActive += EveryPhysicsStep().Subscribe([this] { EndIfFinished(); });
    whileActive += control->springMovement->OnJump().Subscribe([this] {
        view->PlayRetractAnimation(false);
        control->NormalJump();
    });
    whileActive += control->OnInputDownAsObservable().Subscribe(
        [this] { fsm->ChangeState<SpringBootsVehicleControlState_Retracting>(); });
}

void SpringBootsVehicleControlState_Jumping::EndIfFinished() {
    if (!control->Finished()) return;
    view->PlayFinishPose();
    // With a limit of 5, five perfect bounces lead to the boost. Four perfect and one normal use
    // up the same charges but end the ride without it.
    if (control->IsAllPerfectTiming()) {
        fsm->ChangeState<SpringBootsVehicleControlState_Boosting>();
    } else {
        control->CompleteSpring();
    }
}

void SpringBootsVehicleControlState_Retracting::OnEnter() {
    view->PlayRetractAnimation(true);
    whileActive += control->springMovement->OnJump().Subscribe([this] {
        control->PerfectJump();
        fsm->ChangeState<SpringBootsVehicleControlState_Jumping>();
        view->PlayJumpHitAnimation();
    });
    // If no bounce comes in time, Jumping closes the spring again and the next bounce is a normal
    // one.
    whileActive +=
        Timer(control->timeAfterRetracted, [this] { fsm->ChangeState<SpringBootsVehicleControlState_Jumping>(); });
    // Comes last because opening the spring can bounce at once. The subscription above must
    // already be there to count that bounce as perfect.
    control->OnSpringOpen(true);
}

void SpringBootsVehicleControlState_Boosting::OnEnter() {
    control->Boost();
    view->Boost();
    // Last, because it tears down the ride, this state included; the boost needs the ride's
    // control and view.
    control->CompleteSpring();
}

}  // namespace Orrikel::Vrom
