// One run, from the launcher to leaving the scene: None -> Launch -> Play (<-> Pause) -> End -> Result -> ExitGame.
#pragma once

#include "core/framework/ComponentFSM.h"

namespace Orrikel::Vrom {

class GameplayTracker;
class Player;

class GameLoop : public ComponentFSM {
public:
    void Initialize() override;

    Ref<Player> player;
    Ref<GameplayTracker> tracker;

private:
    void OnPause();
    void OnEnablePause() { isPausable = true; }
    void OnDisablePause() { isPausable = false; }

    bool isPausable = true;
};

using BaseGameLoopState = StateOf<GameLoop>;

class GameLoopState_None : public BaseGameLoopState {
public:
    using StateOf::StateOf;
    void OnEnter() override;
};

class GameLoopState_Launch : public BaseGameLoopState {
public:
    using StateOf::StateOf;
    void OnEnter() override;
};

class GameLoopState_Play : public BaseGameLoopState {
public:
    using StateOf::StateOf;
    void OnEnter() override;

private:
    void OnDead();
};

class GameLoopState_Pause : public BaseGameLoopState {
public:
    using StateOf::StateOf;
    void OnEnter() override;
    void OnExit() override;

private:
    void Resume();
    void Quit();

    bool isRunOver = false;  ///< The run ended in the frame in which it was paused.
};

/// Settles the run.
class GameLoopState_End : public BaseGameLoopState {
public:
    using StateOf::StateOf;
    void OnEnter() override;
};

class GameLoopState_Result : public BaseGameLoopState {
public:
    using StateOf::StateOf;
    void OnEnter() override;

private:
    void ResolveLootbox();
    void ShowResult();
};

class GameLoopState_ExitGame : public BaseGameLoopState {
public:
    using StateOf::StateOf;
    void OnEnter() override;
};

}  // namespace Orrikel::Vrom
