/*
 * Leads a run through a chain of states: wait for the launch zone, prompt the launch, wait for the
 * landing, then explain and prompt the jump. Each state but the last ends by changing to the next.
 * The first two inherit their work from the launch tutorials' states and add only where to go from
 * there. The last one completes the tutorial when the run's result comes.
 */
#include "tutorials/run/JumpTutorial.h"

#include "core/app/GameEvents.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/VehicleController.h"
#include "gameplay/run/TimeController.h"
#include "gameplay/world/Spawner.h"
#include "tutorials/overlays/ExplanationMenus.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(JumpTutorial);

void JumpTutorial::Initialize() {
    UseOwnScene();
    ChangeState<JumpTutorialState_Ready>();
}

void JumpTutorialState_Ready::OnZoneReached() {
    run->ChangeState<JumpTutorialState_PromptLaunch>();
}

void JumpTutorialState_PromptLaunch::OnLaunched() {
    run->ChangeState<JumpTutorialState_ReadyJump>();
}

Routine JumpTutorialState_ReadyJump::AwaitLanding() {
    co_await TimeController::Instance().movementTimeline->Wait(1);  // Long enough to have left the launcher.
    // Not polled: a landing may begin and end between two frames.
    whileActive += run->player->vehicleController->defaultVehicleControl->isGrounded.Subscribe([this](bool isGrounded) {
        // The hero may touch the ground many times; hasLanded lets only the first landing start
        // the prompt.
        if (isGrounded && !std::exchange(hasLanded, true)) StartRoutine(DelayedPrompt());
    });
}

Routine JumpTutorialState_ReadyJump::DelayedPrompt() {
    co_await TimeController::Instance().movementTimeline->Wait(0.3f);
    // The run may have ended during the 0.3 seconds, and no overlay may open then.
    if (run->IsPlaying()) run->ChangeState<JumpTutorialState_PromptJump>();
}

void JumpTutorialState_PromptJump::OnEnter() {
    CompleteAtResult();
    Explain<UI::JumpTutorialMenu>(2, [this] { OnJump(); });
}

void JumpTutorialState_PromptJump::OnJump() {
    // Gives back the pausing that AwaitZoneState took away when the display was shown.
    GameEvents::EnablePause();
    StartRoutine(DelayedJump());
    run->player->spawner->canSpawn = true;
}

Routine JumpTutorialState_PromptJump::DelayedJump() {
    // Gameplay is running again by now, so the press comes a moment after the restart.
    co_await TimeController::Instance().gameplayTimeline->Wait(0.05f);
    Press();
}

}  // namespace Orrikel::Vrom
