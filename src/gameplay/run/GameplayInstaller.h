// The set-up of a run. Nothing in the scene begins by itself: these wire it when it is created and start it, in a
// fixed order, when it starts.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

class CameraController;
class EntityRecycler;
class EntitySpawner;
class GameLoop;
class GameplayTracker;
class InputBroker;
class Player;
class SpawnController;
class Spawner;
class TimeController;
class VFXManager;

/// The world and the hero.
class GameplayEntityInstaller : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct();
    void Initialize();

    Ref<Player> player;
    Ref<SpawnController> spawnController;
    Ref<GameplayTracker> gameplayTracker;

private:
    Ref<Object> deadFocusPoint;
    Ref<InputBroker> inputBroker;
    Ref<Spawner> spawner;
    Ref<EntityRecycler> entityRecycler;
    Ref<EntitySpawner> entitySpawner;
    Ref<GameLoop> gameLoop;
    Ref<CameraController> cameraManager;
    Ref<VFXManager> vfxManager;
    Ref<TimeController> timeController;
};

/// The opening sequence on the first run of a session, otherwise the in-run display.
class GameplayUIInstaller : public Component {
public:
    void Initialize();
};

class GameplayInstaller : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override { entityInstaller->Construct(); }
    void OnStart() override;

    Ref<GameplayEntityInstaller> entityInstaller;
    Ref<GameplayUIInstaller> uIInstaller;
};

}  // namespace Orrikel::Vrom
