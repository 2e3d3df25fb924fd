/*
 * Lets the player launch unaided and then waits for GameplayTutorialManager to announce a critter.
 * That event leads to the second state, which explains the jump after a short delay and prompts
 * for it. The tap makes the press 0.05 seconds later and completes the tutorial.
 */
#include "tutorials/run/SoldierTutorial.h"

#include "gameplay/hero/InputBroker.h"
#include "gameplay/run/TimeController.h"
#include "tutorials/overlays/ExplanationMenus.h"
#include "tutorials/run/TutorialCritters.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(SoldierTutorial);

void SoldierTutorial::Initialize() {
    UseOwnScene();
    ChangeState<SoldierTutorialState_Ready>();
}

void SoldierTutorialState_Ready::OnGameStart() {
    WhenDisplayShown([this] {
        // The first press launches; the next one is the prompt's.
        whileActive += run->input->OnInputDown().Subscribe([this](InputCommand) {
            // Stays off until Prompt enables it after the explanation.
            run->input->isEnabled = false;
            ReportStep(1);
        });
    });
    // Subscribed at once and not with the display, so the trigger counts even if no press came
    // before it.
    whileActive += GameplayTutorialManager::onPlayerTriggerTutorialE.Subscribe(
        [this](GameplayTutorialManager&) { run->ChangeState<SoldierTutorialState_PromptClick>(); });
    ReportStart();
}

Routine SoldierTutorialState_PromptClick::DelayedExplanation() {
    co_await TimeController::Instance().movementTimeline->Wait(0.2f);
    while (!run->IsPlaying()) co_await NextFrame();
    // If the run is not playing after the delay, the loop above holds the explanation back until
    // it is.
    Explain<UI::SoldierTutorialMenu>(2, [this] { StartRoutine(DelayedJump()); });
}

Routine SoldierTutorialState_PromptClick::DelayedJump() {
    co_await TimeController::Instance().movementTimeline->Wait(0.05f);
    Press();
    fsm->Complete();
}

}  // namespace Orrikel::Vrom
