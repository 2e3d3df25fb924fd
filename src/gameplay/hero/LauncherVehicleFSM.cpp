/*
 * Runs the launch as three states in a row: wait for the in-run display, charge until a tap, then
 * play the launch animation and throw at its event. Each state does its work in OnEnter and keeps
 * its subscriptions in `whileActive`. The control holds the sweep and the throw, the view the
 * animations and sounds.
 */
#include "gameplay/hero/LauncherVehicleFSM.h"

#include "core/app/Blackboard.h"
#include "core/framework/Menu.h"
#include "gameplay/run/RunScreens.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(LauncherVehicleCollision);
REGISTER_COMPONENT(LauncherVehicleFSM);

void LauncherVehicleFSM::Initialize(VehicleType /*previousVehicle*/) {
    ChangeState<LauncherVehicleControlState_None>();
}

void LauncherVehicleControlState_None::OnEnter() {
    whileActive += MenuSystem::MenuManager::onShowE.Subscribe([this](MenuSystem::MenuBase& menu) {
        if (RunScreens::Find().IsHUD(menu)) fsm->ChangeState<LauncherVehicleControlState_Charging>();
    });
}

void LauncherVehicleControlState_Charging::OnEnter() {
    RunScreens::Find().InitializeLaunchIndicator();
    if (control->boosterAvailable()) {
        view->SetPerfectLaunch();
        // Launch asks boosterAvailable again later, so that answer has to survive the booster
        // being spent here. No sweep runs on this branch, and `index` stays at the 0 that
        // Initialize gave it.
        Blackboard::Inventory().UseBooster(BoosterType::PerfectLaunch);
    } else {
        // Both subscriptions come before the sweep starts, so its first values already reach the
        // zone check and the charging pose.
        whileActive +=
            control->launchingProgress.Subscribe([this](float progress) { control->CheckSegment(progress); });
        whileActive += control->index.Subscribe([this](int) { view->PlayChargingAnim(); });
        control->TweenTimer();
    }
    whileActive += control->OnInputDownAsObservable().Subscribe(
        [this] { fsm->ChangeState<LauncherVehicleControlState_Launching>(); });
}

void LauncherVehicleControlState_Launching::OnEnter() {
    view->SetPlayerLaunchingAnim();
    view->SetVehicleLaunchingAnim();
    // The clip exists only once SetVehicleLaunchingAnim has run, so this subscription must follow
    // it.
    whileActive += view->LaunchingClip()->OnEvent().Subscribe([this](const std::string& event) {
        if (event != "launch") return;
        control->Launch();
        view->PlayFlying();
        RunScreens::Find().HideLaunchBar();
        fsm->ClearState();
    });
}

}  // namespace Orrikel::Vrom
