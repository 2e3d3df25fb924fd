/*
 * Restarts a tutorial with each run and gives its states their common tools. OnGameStart lets
 * Initialize enter the first state, then looks up the run's objects, and only then calls that
 * state's own OnGameStart, which may rely on them. Prompt and Press belong together: the one opens
 * the tap menu and enables input, the other sends the action and closes the menu.
 */
#include "tutorials/run/RunTutorial.h"

#include "core/app/GameEvents.h"
#include "core/app/SceneUtil.h"
#include "engine/scene/Scenes.h"
#include "gameplay/hero/InputBroker.h"
#include "gameplay/hero/Player.h"
#include "gameplay/run/GameLoop.h"
#include "gameplay/run/RunScreens.h"
#include "tutorials/overlays/TutorialPromptClickMenu.h"

namespace Orrikel::Vrom {

void RunTutorial::OnCreated() {
    whileAlive += GameEvents::onGameStartE.Subscribe([this] { OnGameStart(); });
}

void RunTutorial::OnGameStart() {
    // Routines from an earlier run may still be waiting and would act on the new one.
    StopAllRoutines();
    Initialize();
    // Can be tested only after Initialize, which may set hasOwnScene. In a foreign scene the first
    // state is entered but never told of the start, so it stays idle.
    if (hasOwnScene && Scenes::ActiveName() != ID()) return;

    player = World::Find<Player>();
    input = World::Find<InputBroker>();
    loop = World::Find<GameLoop>();
    // The cast to a reference throws if the active state is of another kind.
    dynamic_cast<RunTutorialState&>(*activeState).OnGameStart();
}

void RunTutorial::UseOwnScene() {
    hasOwnScene = true;
    SceneUtil::SetTutorialScene(ID());
}

bool RunTutorial::IsPlaying() const {
    return loop && loop->IsIn<GameLoopState_Play>();
}

void RunTutorialState::WhenDisplayShown(std::function<void()> action) {
    whileActive += MenuSystem::MenuManager::onShowE.Subscribe(
        [this, action = std::move(action)](MenuSystem::MenuBase& menu) mutable {
            // The action is emptied before it runs, so it cannot run twice, even if it shows a
            // menu itself. Other menus leave it waiting.
            if (action && run->IsPlaying() && RunScreens::Find().IsHUD(menu)) std::exchange(action, {})();
        });
}

void RunTutorialState::CompleteAtResult() {
    whileActive += GameEvents::onResultE.Subscribe([this] { OnResult(); });
}

void RunTutorialState::Prompt(GameplayTutorialType type, std::function<void()> onClick) {
    auto& promptMenu = UI::TutorialPromptClickMenu::Open(type);
    // The tutorial's ID is in the key, so the same type of prompt can give a different reason in
    // each tutorial.
    promptMenu.view->hintText->SetTerm("Tutorial/" + fsm->ID() + " " + NameOf(type));
    run->input->isEnabled = true;
    Once(promptMenu.OnActionClicked(), [onClick = std::move(onClick)] {
        // Gameplay has to run before onClick, which may wait on one of its timelines.
        TimeController::ResumeGameplay();
        onClick();
    });
}

void RunTutorialState::Press() {
    // The player's tap went to the prompt's button, so the action is sent from here.
    run->input->SetInputDown(InputCommand::Action);
    UI::TutorialPromptClickMenu::Close();
}

void RunTutorialState::Once(Observable<>& source, std::function<void()> action) {
    whileActive += source.Subscribe([action = std::move(action)]() mutable {
        // A second tap finds the action already empty.
        if (action) std::exchange(action, {})();
    });
}

}  // namespace Orrikel::Vrom
