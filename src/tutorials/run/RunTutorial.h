// What the tutorials that act in a run share. They outlive its scene, so every run starts them afresh: whatever a run
// that was left early has left behind ends then.
#pragma once

#include "gameplay/run/TimeController.h"
#include "tutorials/framework/GameplayTutorialType.h"
#include "tutorials/framework/TutorialFSM.h"

namespace Orrikel::Vrom {

class GameLoop;
class InputBroker;
class Player;

class RunTutorial : public TutorialFSM {
public:
    /// Whether its run is going on: not paused, over or being left. Only then may an overlay open.
    bool IsPlaying() const;

    // Those of its run; empty before that has started and after it is gone.
    Ref<Player> player;
    Ref<InputBroker> input;

protected:
    /// Makes the scene that is named like the tutorial the next to be played, and the only one that it acts in.
    void UseOwnScene();

private:
    void OnCreated() override;
    void OnGameStart();

    Ref<GameLoop> loop;
    bool hasOwnScene = false;
};

class RunTutorialState : public BaseTutorialState {
public:
    using Machine = RunTutorial;
    explicit RunTutorialState(Machine& machine) : BaseTutorialState(machine), run(&machine) {}

    /// For a tutorial's first state.
    virtual void OnGameStart() {}

protected:
    /// Calls `action` when the in-run display is first shown.
    void WhenDisplayShown(std::function<void()> action);
    void CompleteAtResult();

    /// Freezes the run and explains a move. On okay it calls `close`, reports that step and prompts for a jump.
    template <class Explanation>
    void Explain(int step, std::function<void()> onJump, void (*close)() = Explanation::Close) {
        TimeController::PauseGameplay();
        auto& menu = Explanation::Open();
        menu.Initialize();
        Once(menu.OnContinue(), [=, this] {
            close();
            Prompt(GameplayTutorialType::Jump, onJump);
            ReportStep(step);
        });
    }

    /// Asks for a tap and enables presses. The first tap sets the run going again and calls `onClick`.
    void Prompt(GameplayTutorialType type, std::function<void()> onClick);
    /// Presses for the player, and closes the prompt.
    void Press();

    Ref<RunTutorial> run;

private:
    void OnResult() { fsm->Complete(); }
    void Once(Observable<>& source, std::function<void()> action);
};

}  // namespace Orrikel::Vrom
