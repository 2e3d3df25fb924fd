/*
 * Wires the parts of a run to each other, then starts them. GameplayInstaller has Construct called
 * on creation and the Initialize methods on start, so that the references are in place before
 * anything begins. The world comes before the user interface, and the music last.
 */
#include "gameplay/run/GameplayInstaller.h"

#include "core/app/AudioPlayer.h"
#include "core/app/Blackboard.h"
#include "gameplay/hero/InputBroker.h"
#include "gameplay/hero/Player.h"
#include "gameplay/run/CameraController.h"
#include "gameplay/run/GameLoop.h"
#include "gameplay/run/GameplayTracker.h"
#include "gameplay/run/RunScreens.h"
#include "gameplay/run/TimeController.h"
#include "gameplay/world/EntityRecycler.h"
#include "gameplay/world/EntitySpawner.h"
#include "gameplay/world/SpawnController.h"
#include "gameplay/world/Spawner.h"
#include "gameplay/world/VFXManager.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(GameplayEntityInstaller);
REGISTER_COMPONENT(GameplayUIInstaller);
REGISTER_COMPONENT(GameplayInstaller);

void GameplayEntityInstaller::Describe(Fields& fields) {
    fields.Add(NAMED(player, deadFocusPoint, inputBroker, spawner, spawnController, entityRecycler, entitySpawner,
                     gameplayTracker, gameLoop, cameraManager, vfxManager, timeController));
}

void GameplayEntityInstaller::Construct() {
    // The tracker is handed over here before its own Construct has run, so a Construct cannot
    // count on its arguments being wired yet.
    player->Construct(*inputBroker, *spawner, *timeController, *gameplayTracker);
    spawnController->Construct(*player, *gameplayTracker);
    entitySpawner->Construct(*player);
    entityRecycler->Construct(*player->object, *entitySpawner);
    gameplayTracker->Construct(*player, *spawnController);
    gameLoop->player = player;
    gameLoop->tracker = gameplayTracker;
    vfxManager->Construct();
}

void GameplayEntityInstaller::Initialize() {
    // The scene must hold a rig, because the camera controller and the effects both take it by
    // reference.
    const Ref<CameraRig> rig = World::Find<CameraRig>();
    spawnController->Initialize();
    player->Initialize(Blackboard::activeUnderpants());
    // Raises the game-start event as it ends, when the game loop and the camera are not yet
    // initialized.
    gameplayTracker->Initialize(Blackboard::activeUnderpants());
    gameLoop->Initialize();
    cameraManager->Initialize(*rig, *player, *deadFocusPoint, *timeController->movementTimeline);
    vfxManager->Initialize(*rig, *player);
}

void GameplayUIInstaller::Initialize() {
    auto& haveDisplayOpeningSequence = Blackboard::Player().haveDisplayOpeningSequence;
    if (haveDisplayOpeningSequence.Value()) {
        CameraController::Instance().ActivateLaunchSequence();
        RunScreens::Find().OpenHUD();
    } else {
        RunScreens::Find().OpenOpeningSequence();
        // Set as the sequence opens, not when it ends.
        haveDisplayOpeningSequence.Set(true);
    }
}

void GameplayInstaller::Describe(Fields& fields) {
    fields.Add(NAMED(entityInstaller, uIInstaller));
}

void GameplayInstaller::OnStart() {
    // The camera's Initialize switches the launch influence off and the interface's may switch it
    // on, so the other order would leave it off.
    entityInstaller->Initialize();
    uIInstaller->Initialize();
    AudioPlayer::Instance().PlayBGM(Bgm::bgm_game);
}

}  // namespace Orrikel::Vrom
