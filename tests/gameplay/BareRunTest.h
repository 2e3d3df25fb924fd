// The gameplay scene without its screens, with the hero off the launcher and the course bare.
#pragma once

#include "gameplay/hero/Movement.h"
#include "gameplay/hero/Player.h"
#include "gameplay/run/CameraController.h"
#include "gameplay/run/GameplayInstaller.h"
#include "gameplay/run/TimeController.h"
#include "gameplay/world/CollisionResolver.h"
#include "gameplay/world/Enemy.h"
#include "gameplay/world/EntitySpawner.h"
#include "gameplay/world/SpawnController.h"
#include "gameplay/world/Spawner.h"
#include "gameplay/world/VFXManager.h"
#include "support/CoreTest.h"

namespace Orrikel::Vrom {

class BareRunTest : public CoreTest {
protected:
    BareRunTest() {
        StartCore();
        // Setting the two components to null keeps the scene from setting itself up and opening
        // its screens. The constructor does the needed part by hand below.
        WriteAsset("templates/Bare.json",
                   R"({"extends": "Scenes/Gameplay", "GameplayInstaller": null, "RunScreenOpener": null})");
        auto& installer = Template("Bare").Instantiate().Require<GameplayEntityInstaller>();
        installer.Construct();
        hero = installer.player;
        spawner = hero->spawner;
        // Switched off before the setup goes on, so the course holds just what a test places on
        // it.
        spawner->canSpawn = false;

        auto& rig = *World::Find<CameraRig>();
        installer.spawnController->Initialize();
        hero->object->position.y += 0.1f;  // He only counts as grounded once he has landed.
        // Comes before the hero's initialisation, because a ride that begins at a standstill goes
        // straight to waiting for a revive.
        SetSpeed(25);
        hero->Initialize(Blackboard::activeUnderpants());
        CameraController::Instance().Initialize(rig, *hero, *hero->object,
                                                *TimeController::Instance().movementTimeline);
        VFXManager::Instance().Initialize(rig, *hero);
    }

    Object& Spawn(EntityType type, const std::string& id, Vec2 position) {
        // The template path is built from the type and the id, as in
        // "GroundEnemy/GroundEnemy_Normal".
        return EntitySpawner::Instance().Spawn(type, Template(NameOf(type) + '/' + id), position);
    }
    Enemy& SpawnEnemy(const std::string& id, Vec2 position = {40, 1}) {
        // The id's prefix decides the type: "GroundEnemy_Bomb" is a ground enemy, and an id
        // without "Ground" in front counts as aerial.
        const auto type = id.starts_with("Ground") ? EntityType::GroundEnemy : EntityType::AerialEnemy;
        return Spawn(type, id, position).Require<Enemy>();
    }
    // Resolves the collision directly, so the two need not be anywhere near each other and no time
    // passes.
    void Touch(Object& part) { CollisionResolver::Resolve(*hero->playerCollider->object, part); }
    void Hit(Enemy& enemy) { Touch(*enemy.enemyCollider->damageCollider->object); }
    void SetSpeed(float speed) { hero->movement->SetVelocity({speed, 0}); }

    Ref<Spawner> spawner;
    Ref<Player> hero;
    Bag subscriptions;
};

}  // namespace Orrikel::Vrom
