/*
 * Takes the launch out of the player's hands. AwaitZoneState disables presses and watches the
 * launch bar's index until it reaches a zone; the next state, a PromptLaunchState, then freezes
 * gameplay and turns a tap on the prompt into the launch press. The normal and critical tutorials
 * share both steps and differ in the zone they test and the states they enter.
 */
#include "tutorials/run/LaunchTutorials.h"

#include "core/app/GameEvents.h"
#include "engine/scene/World.h"
#include "gameplay/hero/InputBroker.h"
#include "gameplay/hero/LauncherVehicleControl.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/VehicleController.h"
#include "tutorials/run/TutorialCritters.h"
#include "ui/hud/GameplayHUDMenu.h"
#include "ui/hud/JumpChargeView.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(NormalLaunchTutorial);
REGISTER_COMPONENT(CriticalLaunchTutorial);

void NormalLaunchTutorial::Initialize() {
    UseOwnScene();
    ChangeState<NormalLaunchTutorialState_Ready>();
}

void CriticalLaunchTutorial::Initialize() {
    UseOwnScene();
    ChangeState<CriticalLaunchTutorialState_Ready>();
}

void AwaitZoneState::OnGameStart() {
    run->input->isEnabled = false;
    // Watching starts only with the display, so the run cannot freeze during the opening sequence.
    WhenDisplayShown([this] {
        GameEvents::DisablePause();
        OnDisplayShown();

        const auto control = run->player->vehicleController->launchVehicleControl;
        // Lives as long as the state is active. This is why OnZoneReached must leave the state:
        // otherwise the next index inside the zone would call it again.
        whileActive += control->index.Subscribe([this, control](int) {
            // With a perfect-launch booster the bar stands still, and any moment is the right one.
            if (IsInZone(*control) || control->isPerfectLaunch) OnZoneReached();
        });
    });
    ReportStart();
}

bool AwaitZoneState::IsInZone(const LauncherVehicleControl& control) const {
    return control.IsCriticalLaunch();
}

void PromptLaunchState::OnEnter() {
    TimeController::PauseGameplay();
    Prompt(GameplayTutorialType::Launch, [this] {
        Press();
        // Prompt had enabled presses. They go off again after the launch, so further taps do
        // nothing until another Prompt enables them.
        run->input->isEnabled = false;
        ReportStep(1);
        // Comes last because an override may leave this state, as the jump tutorial's does.
        OnLaunched();
    });
}

void LaunchTutorialState_Ready::OnGameStart() {
    // The parent is kept for OnDisplayShown, which shows it again. It stays empty when the scene
    // has no such critter, and both steps are then skipped.
    if (const auto* critter = World::Find<SpecialCritterTutorial>()) critterParent = critter->object->Parent();
    if (critterParent) critterParent->SetActive(false);
    AwaitZoneState::OnGameStart();
}

void LaunchTutorialState_Ready::OnDisplayShown() {
    if (critterParent) critterParent->SetActive(true);
    UI::GameplayHUDMenu::Instance()->jumpChargeView->Disabled();
}

bool NormalLaunchTutorialState_Ready::IsInZone(const LauncherVehicleControl& control) const {
    return control.IsMaxNormalLaunch();
}

}  // namespace Orrikel::Vrom
