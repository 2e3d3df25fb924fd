/*
 * Runs the hero's ride as a chain of states, each of which subscribes to what may end it and names
 * its own successor. The states move him through the control, show things through the view and
 * learn of contacts from its collision. Boosters are taken from the inventory here, at the moment
 * they take effect, and not when the run is set up. What a state switches off for its duration,
 * such as movement or the collider, its OnExit switches on again.
 */
#include "gameplay/hero/DefaultVehicleFSM.h"

#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "core/framework/SkeletonAnimationUtility.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "gameplay/hero/DefaultVehicleCollision.h"
#include "gameplay/hero/MeteorSlam.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/VehicleController.h"
#include "gameplay/run/TimeController.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(DefaultVehicleFSM);

void DefaultVehicleFSM::Initialize(VehicleType previousVehicle) {
    // Only a ride that follows the launcher may show the extra jump; after any other vehicle he is
    // moving at once.
    if (previousVehicle == VehicleType::Launcher) {
        ChangeState<DefaultVehicleControlState_Launching>();
    } else {
        ChangeState<DefaultVehicleControlState_Moving>();
    }
}

void DefaultVehicleControlState_Launching::OnEnter() {
    if (!control->hasExtraJump) return fsm->ChangeState<DefaultVehicleControlState_Moving>();
    whileActive += EveryFrame().Subscribe([this] {
        // Adds up frame times until the view's delay is reached, then goes on to the show.
        if (count < view->addingExtraJumpTimeDelay) {
            count += TimeController::deltaTime();
        } else {
            fsm->ChangeState<DefaultVehicleControlState_AddingExtraJump>();
        }
    });
    Blackboard::Inventory().UseBooster(BoosterType::ExtraJump);
}

void DefaultVehicleControlState_AddingExtraJump::OnEnter() {
    TimeController::PauseMovement();
    show = &Template("Booster/ExtraJump").Instantiate(control->player->jump->object);
    auto& skeleton = show->Require<Skeleton>();
    skeleton.realTime = true;
    view->PlayExtraJumpSound();
    // OnUpdate counts this length down, so the charge is granted only when the clip has played
    // out.
    clipDuration = skeleton.Current(0)->AnimationEnd();
}

void DefaultVehicleControlState_AddingExtraJump::OnUpdate() {
    clipDuration -= TimeController::deltaTime();
    if (clipDuration > 0) return;
    view->PlayExtraJumpParticle();
    control->player->jump->SetExtraCharge();
    fsm->ChangeState<DefaultVehicleControlState_Moving>();
}

void DefaultVehicleControlState_AddingExtraJump::OnExit() {
    // Destroys the show and resumes movement here, whichever way the state is left.
    if (show) show->Destroy();
    TimeController::ResumeMovement();
}

void DefaultVehicleControlState_Moving::OnEnter() {
    // Needed after a revive wait, which switches the simulation off.
    control->movement->SetActiveSimulation(true);
    whileActive += control->OnInputDownAsObservable().Subscribe([this] { control->Jump(); });
    whileActive += view->collision->OnCollideBossAsObservable().Subscribe(
        [this](bool isDefeated) { fsm->ChangeState<DefaultVehicleControlState_HitBoss>(isDefeated); });
    whileActive += GameEvents::onPlayerBeyondTheWallE.Subscribe([this] { OnBeyondTheWall(); });
    // Landing with the slam ready is what sets it off.
    whileActive += control->isGrounded.When(true, [this] {
        if (control->meteorSlam->isReady.Value()) control->meteorSlam->Activate();
    });
    // Last, because it leaves this state at once when he is standing still.
    whileActive += control->speedState.When(
        DefaultVehicleSpeedState::Dead, [this] { fsm->ChangeState<DefaultVehicleControlState_WaitingForRevive>(); });
}

void DefaultVehicleControlState_Moving::OnBeyondTheWall() {
    // Clears only the flag, unlike SetActiveControl, so gravity keeps working while jumps and
    // deceleration are off.
    control->isControlActive.Set(false);
}

void DefaultVehicleControlState_HitBoss::OnEnter() {
    // Losing to the boss leads to the same wait as running out of speed, so a revive booster helps
    // here too.
    if (!isDefeated) {
        control->StopMoving();
        return fsm->ChangeState<DefaultVehicleControlState_WaitingForRevive>();
    }
    control->SetVelocity({5, 5});
    TimeController::SlowMotion(0.1f, 1, 0.1f);
    StartRoutine(Triumph());
}

// No change of state follows: he keeps the last animation until something else takes over.
Routine DefaultVehicleControlState_HitBoss::Triumph() {
    const auto hero = control->player->playerAnim;
    const auto time = TimeController::Instance().movementTimeline;
    co_await Wait(0.1f);
    SkeletonAnimationUtility::SetAnimation(*hero, "breakWall", true);
    co_await time->Wait(1.6f);
    control->StopMoving();
    co_await time->Wait(1);
    SkeletonAnimationUtility::SetAnimation(*hero, "angry_loop", true);
}

void DefaultVehicleControlState_WaitingForRevive::OnEnter() {
    whileActive += control->isGrounded.When(true, [this] {
        // The routine runs on the control and not on this state, so OnExit has to stop it. The
        // check keeps a second landing from starting another wait.
        if (!wait.IsRunning()) wait = StartRoutineOn(*control, LieStill());
    });
    // Without the collider nothing can hit him while he lies there.
    view->collision->SetPlayerCollider(false);
}

void DefaultVehicleControlState_WaitingForRevive::OnExit() {
    wait.Stop();
    view->collision->SetPlayerCollider(true);
}

Routine DefaultVehicleControlState_WaitingForRevive::LieStill() {
    const auto time = TimeController::Instance().gameplayTimeline;
    co_await time->Wait(0.5f);
    control->movement->SetActiveSimulation(false);
    co_await time->Wait(1);
    // The booster acts 1.5 seconds after the landing; without it the game is over after 2.
    if (control->canRevive) {
        Blackboard::Inventory().UseBooster(BoosterType::Revive);
        control->player->vehicleController->TrySwitchVehicle({VehicleType::Revive, 1});
        // Cleared so that one booster revives him only once.
        control->canRevive = false;
        co_return;
    }
    co_await time->Wait(0.5f);
    fsm->ChangeState<DefaultVehicleControlState_Dead>();
}

void DefaultVehicleControlState_Dead::OnEnter() {
    GameEvents::OnGameOver();
}

}  // namespace Orrikel::Vrom
