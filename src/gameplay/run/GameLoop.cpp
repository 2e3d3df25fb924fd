/*
 * Moves a run through its states, each of which does its work in OnEnter. None and Launch pass
 * straight on, Play waits for game events, and the later screens answer through callbacks. Those
 * made by Continue check the active state first, so a late answer does nothing. The tracker's
 * Finish settles a run that is over, either from End or, when the player quits out of a pause,
 * from Quit.
 */
#include "gameplay/run/GameLoop.h"

#include "core/app/AudioPlayer.h"
#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/VehicleController.h"
#include "gameplay/run/GameplayTracker.h"
#include "gameplay/run/RunScreens.h"
#include "gameplay/run/TimeController.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(GameLoop);

/// A screen's callback that calls `step` on a state, unless the loop has left that state.
template <class State>
static RunScreens::Callback Continue(Ref<GameLoop> loop, void (State::*step)()) {
    return [loop, step] {
        if (auto* state = dynamic_cast<State*>(loop->activeState.get())) (state->*step)();
    };
}

void GameLoop::Initialize() {
    whileAlive += GameEvents::onPausedE.Subscribe([this] { OnPause(); });
    whileAlive += GameEvents::onEnablePauseE.Subscribe([this] { OnEnablePause(); });
    whileAlive += GameEvents::onDisablePauseE.Subscribe([this] { OnDisablePause(); });
    ChangeState<GameLoopState_None>();
}

void GameLoop::OnPause() {
    if (isPausable && IsIn<GameLoopState_Play>()) ChangeState<GameLoopState_Pause>();
}

void GameLoopState_None::OnEnter() {
    fsm->ChangeState<GameLoopState_Launch>();
}

void GameLoopState_Launch::OnEnter() {
    // The answer is not looked at: Play follows even if the active vehicle's priority is 1 or more
    // and the launcher is refused.
    fsm->player->vehicleController->TrySwitchVehicle({VehicleType::Launcher, 1});
    fsm->ChangeState<GameLoopState_Play>();
}

void GameLoopState_Play::OnEnter() {
    whileActive += GameEvents::onGameOverE.Subscribe([this] { OnDead(); });
}

void GameLoopState_Play::OnDead() {
    fsm->ChangeState<GameLoopState_End>();
}

void GameLoopState_Pause::OnEnter() {
    // Play's own subscription ends with that state, so a game over raised now is remembered here
    // until the player leaves the pause screen.
    whileActive += GameEvents::onGameOverE.Subscribe([this] { isRunOver = true; });
    TimeController::PauseGameplay();
    AudioPlayer::Instance().StopAllSFX();
    RunScreens::Find().OpenPause(Continue(fsm, &GameLoopState_Pause::Resume),
                                 Continue(fsm, &GameLoopState_Pause::Quit));
}

// Runs on both ways out, so neither Resume nor Quit has to restart the clock.
void GameLoopState_Pause::OnExit() {
    TimeController::ResumeGameplay();
}

void GameLoopState_Pause::Resume() {
    if (isRunOver) {
        fsm->ChangeState<GameLoopState_End>();
    } else {
        // OnPause enters a pause only from Play, so this goes back to Play.
        fsm->ChangeState(fsm->previousState);
    }
}

void GameLoopState_Pause::Quit() {
    // Quitting skips End, so a run that is already over is settled here. One broken off is not,
    // and its coins and distance are not stored.
    if (isRunOver) fsm->tracker->Finish();
    fsm->ChangeState<GameLoopState_ExitGame>();
}

void GameLoopState_End::OnEnter() {
    GameEvents::DisablePause();
    // Asked first, because the settlement may move on to the next castle.
    const bool hasWonTheGame =
        Blackboard::GameplayProgress().hasReachedEnd() && Blackboard::GameplayProgress().bossDefeated();
    fsm->tracker->Finish();
    const auto showResult = [loop = fsm] { loop->ChangeState<GameLoopState_Result>(); };
    hasWonTheGame ? RunScreens::Find().OpenThankYou(showResult) : showResult();
}

void GameLoopState_Result::OnEnter() {
    RunScreens::Find().InitiateResultSequence(Continue(fsm, &GameLoopState_Result::ResolveLootbox));
}

void GameLoopState_Result::ResolveLootbox() {
    // Raised before the offer and the result screen; the camera answers it by shifting to the dead
    // point.
    GameEvents::OnResult();
    if (fsm->tracker->isLootboxCarrierCaught) {
        RunScreens::Find().OpenLootboxOffer(Continue(fsm, &GameLoopState_Result::ShowResult));
    } else {
        ShowResult();
    }
}

void GameLoopState_Result::ShowResult() {
    RunScreens::Find().OpenResult([loop = fsm] { loop->ChangeState<GameLoopState_ExitGame>(); }, *fsm->tracker);
}

void GameLoopState_ExitGame::OnEnter() {
    if (Blackboard::Unlockables().HasFeature(GameFeature::MainMenu)) {
        RunScreens::Find().LoadToMainMenu();
    } else {
        RunScreens::Find().LoadToGameplay();
    }
}

}  // namespace Orrikel::Vrom
