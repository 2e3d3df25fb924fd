/*
 * Checks what the course puts around the hero: ground, walls, buildings, enemies, effects and the
 * boss. Many tests spawn a thing, strike it through Touch or Hit, recycle it and spawn it again,
 * because pooled objects carry their old state unless it is reset. Comparing addresses after the
 * second spawn proves that the same object came back; a new one would pass the later checks
 * without showing anything. Other tests let the hero run and look at what has appeared, gone or
 * been announced.
 */
#include <set>

#include "BareRunTest.h"
#include "core/app/GameEvents.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/AtlasPreload.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Pool.h"
#include "engine/time/Time.h"
#include "gameplay/hero/PlayerCollision.h"
#include "gameplay/hero/VehicleController.h"
#include "gameplay/world/AutoRecycleParticle.h"
#include "gameplay/world/Boss.h"
#include "gameplay/world/Building.h"
#include "gameplay/world/CastleLook.h"
#include "gameplay/world/Wall.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using WorldTest = BareRunTest;

TEST_F(WorldTest, TheGroundIsWholeAroundTheHeroAtTopSpeedAndEndsAtTheBoss) {
    Step(5);  // The first chunks join the plain pieces, one a step.
    std::set<float> wallsX;
    while (!World::Find<Boss>()) {
        // Ends the test if the boss never appears, since the loop has no other limit.
        ASSERT_LT(Time::FrameCount(), 2000);
        // Set anew in each step, so that nothing on the way can slow him down.
        SetSpeed(90);
        Step();
        const float x = hero->object->WorldPosition().x;
        // Looks straight down at every fourth unit from 22 behind him to 50 ahead of him. Each ray
        // starts at height 1 and is 2 long, so a gap in the ground shows as a miss.
        for (float offset = -22; offset <= 50; offset += 4) {
            ASSERT_TRUE(Physics::Raycast({x + offset, 1}, {0, -1}, 2, {{"Ground"}})) << x << ' ' << offset;
        }
        // Collected on the way, because walls he has passed may be gone by the end. The set
        // absorbs the repeated sightings.
        for (const auto* wall : World::FindAll<Wall>()) wallsX.insert(wall->object->WorldPosition().x);
    }
    std::set<float> expected;
    float end = 0;
    for (const auto& milestone : Blackboard::GameplayProgress().ActiveCastle().milestones) {
        end += float(milestone.terrainLength) * 10;
        expected.insert(end);
        // Another 25 units lie between a wall and the next milestone. Lengths of 5 and 8 would put
        // the walls at 50 and at 50 + 25 + 80 = 155.
        end += 25;
    }
    EXPECT_EQ(wallsX, expected);
    // The boss must come into being beyond the stretch the rays cover, so that it does not pop up
    // in view.
    EXPECT_GT(World::Find<Boss>()->object->WorldPosition().x, hero->object->WorldPosition().x + 50);
}

TEST_F(WorldTest, ChunksThatAreFilledOnOnePieceShareOneBuilding) {
    spawner->canSpawn = true;
    // The hero does not move during the loop, so the forty chunks pile up on the same piece of
    // ground.
    for (int i = 0; i < 40; ++i) spawner->SpawnChunk();
    spawner->canSpawn = false;
    // A crawl lets the spawned things appear without taking him on to the next piece.
    SetSpeed(1);
    RunFor(1);
    EXPECT_THAT(World::FindAll<Building>(), SizeIs(1));
}

TEST_F(WorldTest, WhatIsLeftBehindOrFallsAwayIsRecycled) {
    SetSpeed(25);
    // The first enemy hangs at a height of 11, above his path, and is left behind. The second and
    // the building stand in his way and are struck. The references stay usable after recycling,
    // because pooled objects are switched off and not destroyed.
    const Ref<Object> passed = SpawnEnemy("AerialEnemy_Normal", {20, 11}).object;
    const Ref<Object> tossed = SpawnEnemy("GroundEnemy_Normal", {10, 1}).object;
    const Ref<Object> broken = &Spawn(EntityType::Building, "Building_Tower", {15, 0});
    RunFor(1);
    EXPECT_THAT(World::FindAll<EnemyDebris>(), SizeIs(1));
    RunFor(6);
    for (const auto& object : {passed, tossed, broken}) EXPECT_FALSE(object->IsActive()) << object->name;
    EXPECT_THAT(World::FindAll<EnemyDebris>(), IsEmpty());
    EXPECT_THAT(World::FindAll<BuildingPiece>(), IsEmpty());
}

TEST_F(WorldTest, AnObjectReturnedTwiceIsHandedOutOnce) {
    auto& first = *SpawnEnemy("GroundEnemy_Normal").object;
    EntitySpawner::Instance().Recycle(first);
    // If the second return were accepted, the pool would hold the object twice, and the two spawns
    // below would share one enemy.
    EntitySpawner::Instance().Recycle(first);
    EXPECT_EQ(SpawnEnemy("GroundEnemy_Normal").object, &first);
    EXPECT_NE(SpawnEnemy("GroundEnemy_Normal").object, &first);
}

TEST_F(WorldTest, ElementsWithoutATemplateSpawnNothing) {
    // "Empty" and an unknown id must be passed over quietly. "Normal" is not a template name
    // either but stands for the normal enemy of the type, so exactly one enemy appears.
    for (const char* id : {"Empty", "GroundEnemy_Unknown", "Normal"}) {
        EntitySpawner::Instance().SpawnEntity({EntityType::GroundEnemy, id, {}}, {40, 1});
    }
    ASSERT_THAT(World::FindAll<Enemy>(), SizeIs(1));
    EXPECT_THAT(World::Find<Enemy>()->object->Path(), testing::EndsWith("GroundEnemy/GroundEnemy_Normal"));
}

TEST_F(WorldTest, ChunksSpawnNoEnemiesBeyondTheStock) {
    while (World::FindAll<Enemy>().size() < 100) SpawnEnemy("AerialEnemy_Normal", {60, 30});
    // The stock of 100 enemies hangs at a height of 30, out of the hero's way. The chunks may add
    // no more to it, but their buildings must still come.
    spawner->canSpawn = true;
    for (int i = 0; i < 8; ++i) spawner->SpawnChunk();
    RunFor(0.5f);
    EXPECT_THAT(World::FindAll<Enemy>(), SizeIs(100));
    EXPECT_THAT(World::FindAll<Building>(), testing::Not(IsEmpty()));
}

TEST_F(WorldTest, AKilledOrCapturedEnemyComesBackAsNew) {
    // The two kinds change in different ways when hit: the normal one is tossed and turns, while
    // the one with a vehicle loses its visible skeleton.
    for (const char* id : {"GroundEnemy_Normal", "GroundEnemy_SpringBoots"}) {
        SetSpeed(25);
        auto& enemy = SpawnEnemy(id);
        auto& skeleton = *enemy.object->FindChild("Skeleton");
        Hit(enemy);
        Step(10);
        EXPECT_TRUE(enemy.config.HasVehicle() ? !skeleton.IsActive() : enemy.object->rotation != 0) << id;

        EntitySpawner::Instance().Recycle(*enemy.object);
        ASSERT_EQ(&SpawnEnemy(id, {60, 1}), &enemy);
        Step(10);
        // From here on, each thing the hit had changed is checked: the visible skeleton, the
        // collider, the rotation, the height and the speed.
        EXPECT_TRUE(skeleton.IsActive()) << id;
        EXPECT_TRUE(enemy.enemyCollider->damageCollider->IsRunning()) << id;
        EXPECT_EQ(enemy.object->rotation, 0) << id;
        EXPECT_GE(enemy.object->WorldPosition().y, 1) << id;
        EXPECT_LT(enemy.movement->Velocity().x, 25) << id;
    }
}

TEST_F(WorldTest, AKnockedOutEnemyFallsBehindTheGroundAndComesBackInFrontOfIt) {
    int soil = 0;
    for (const auto* sprite : World::FindAll<SpriteRenderer>()) {
        // The ground's drawing order is read from the scene, so the test does not depend on its
        // actual number.
        if (sprite->object->name == "Soil") soil = sprite->order;
    }
    SetSpeed(25);
    auto& enemy = SpawnEnemy("GroundEnemy_Normal", {10, 0});
    const auto& skeleton = enemy.object->FindChild("Skeleton")->Require<Skeleton>();
    const int standing = skeleton.order;
    ASSERT_GT(standing, soil);
    Hit(enemy);
    Step(10);
    EXPECT_GT(enemy.object->WorldPosition().y, 1);
    // On the way up he is still drawn in front. The change may come only when he falls, or he
    // would vanish behind the soil as soon as he is hit.
    EXPECT_EQ(skeleton.order, standing);
    // Waits until he is below the surface, with a limit of 300 frames in case he never falls.
    for (int frame = 0; frame < 300 && enemy.object->WorldPosition().y > -1; ++frame) Step(1);
    EXPECT_LT(skeleton.order, soil);

    EntitySpawner::Instance().Recycle(*enemy.object);
    ASSERT_EQ(&SpawnEnemy("GroundEnemy_Normal", {60, 0}), &enemy);
    EXPECT_EQ(skeleton.order, standing);
}

TEST_F(WorldTest, BootsAreTakenOnceButEveryCarrierIsAnnounced) {
    std::vector<VehicleType> announced;
    subscriptions += GameEvents::onHitVehicleE.Subscribe([&](VehicleType type) { announced.push_back(type); });
    SetSpeed(25);
    auto &first = SpawnEnemy("GroundEnemy_SpringBoots"), &second = SpawnEnemy("GroundEnemy_SpringBoots");
    Hit(first);
    Hit(second);
    EXPECT_THAT(announced, ElementsAre(VehicleType::SpringBoots, VehicleType::SpringBoots));
    // The first carrier gives up its boots and is held in place. The second is knocked away like
    // an ordinary enemy, as the hero already wears a pair, yet both hits are announced.
    EXPECT_EQ(first.movement->rb->type, BodyType::Kinematic);
    EXPECT_EQ(second.movement->rb->type, BodyType::Dynamic);
}

TEST_F(WorldTest, ASoldierSlowsByHisMilestone) {
    SetSpeed(25);
    Hit(SpawnEnemy("GroundEnemy_Soldier"));
    // At 25 the result stays well clear of the lowest speed, so the milestone's full value is
    // taken off.
    EXPECT_FLOAT_EQ(hero->movement->Velocity().x, 25 - spawner->milestone().soldierSlow);
}

TEST_F(WorldTest, TheCarrierCountsOnceAndOnlyWhenTheHeroHitsIt) {
    int caught = 0;
    subscriptions += GameEvents::onHitLootboxE.Subscribe([&] { ++caught; });
    SetSpeed(10);
    Spawn(EntityType::Wall, "Wall", {60, 0});
    // Placed just before the wall at 60, so the carrier crashes into it without the hero. It then
    // falls, but must not count as caught or leave debris.
    auto& crashed = SpawnEnemy("AerialEnemy_LootboxCarrier", {58, 5});
    RunFor(0.6f);
    EXPECT_EQ(crashed.movement->rb->type, BodyType::Dynamic);
    EXPECT_EQ(caught, 0);
    EXPECT_THAT(World::FindAll<EnemyDebris>(), IsEmpty());

    auto& carrier = SpawnEnemy("AerialEnemy_LootboxCarrier");
    Hit(carrier);
    // A second hit on the same carrier must not count again.
    Hit(carrier);
    EXPECT_EQ(caught, 1);
}

TEST_F(WorldTest, EnemiesDoNotAffectTheHeroInsideAWall) {
    auto& wall = Spawn(EntityType::Wall, "Wall", {60, 0});
    SetSpeed(40);
    // Touching the entry face marks him as being inside the wall, until he touches the exit face.
    Touch(*wall.FindChild("EntryFace"));
    // Outside a wall each of these three would change his movement.
    for (const char* id : {"GroundEnemy_Bomb", "GroundEnemy_Soldier", "GroundEnemy_SpringBoots"}) Hit(SpawnEnemy(id));
    EXPECT_EQ(hero->movement->Velocity(), Vec2(40, 0));

    Touch(*wall.FindChild("ExitFace"));
    // The same kind of enemy works again after the exit, which shows that the protection has
    // ended.
    Hit(SpawnEnemy("GroundEnemy_Bomb"));
    EXPECT_GT(hero->movement->Velocity().y, 0);
}

TEST_F(WorldTest, AWallIsMarkedWhereItWasStruckAndComesBackWhole) {
    auto& wall = Spawn(EntityType::Wall, "Wall", {60, 0});
    const auto& cracks = wall.FindChild("Cracks")->Children();
    const auto& hole = wall.Require<CastleLook>().Part("HoleIn");
    const auto strike = [&](float height, bool breaks) {
        // The wall takes the place of the blow from the hero's height, so moving him is enough to
        // aim it.
        hero->object->position.y = height;
        wall.Require<Wall>().OnEnterWall(breaks);
    };
    strike(2, false);
    strike(5, false);
    // Each blow that fails to break the wall leaves a crack of its own. The second one is expected
    // at the wall's x of 60 and the hero's height of 5.
    ASSERT_THAT(cracks, SizeIs(2));
    EXPECT_EQ(cracks[1]->WorldPosition(), Vec2(60, 5));
    EXPECT_FALSE(hole.IsActive());
    strike(7, true);
    EXPECT_TRUE(hole.IsActive());
    EXPECT_EQ(hole.WorldPosition().y, 7);

    EntitySpawner::Instance().Recycle(wall);
    ASSERT_EQ(&Spawn(EntityType::Wall, "Wall", {90, 0}), &wall);
    EXPECT_FALSE(hole.IsActive());
    // Holds whether the old cracks were taken off the wall or just switched off.
    EXPECT_TRUE(std::ranges::none_of(cracks, &Object::IsActive));
}

TEST_F(WorldTest, TheCameraSettlesOnlyOnAWallThatWillHold) {
    for (const float speed : {40, 10}) {
        auto& wall = Spawn(EntityType::Wall, "Wall", {hero->object->position.x + 14, 0});
        SetSpeed(speed);
        // Covers 7 units at either speed, in 0.175 or 0.7 seconds, so he is halfway to the wall
        // both times and just his speed differs.
        RunFor(7 / speed);
        // At 40 he would break through, so the camera must not settle. At 10 the wall will stop
        // him.
        EXPECT_EQ(wall.FindChild("FocusSensor")->Require<TriggerInfluence>().IsOn(), speed == 10);
        EntitySpawner::Instance().Recycle(wall);
    }
}

TEST_F(WorldTest, ABuildingAlwaysComesBackWithOneSetOfPieces) {
    auto& building = Spawn(EntityType::Building, "Building_Mill", {40, 0});
    const auto places = [&] {
        std::vector<Vec2> found;
        for (const auto* piece : building.Children()) found.push_back(piece->position);
        return found;
    };
    const auto whole = places();
    // The intact building goes first. Its pieces are still in place when it returns, so filling it
    // again must not double them.
    for (const bool isBroken : {false, true}) {
        SetSpeed(20);
        if (isBroken) Touch(building);
        Step(10);
        EXPECT_EQ(building.Children().empty(), isBroken);
        if (isBroken) {
            // The loose pieces go back to the pool before the building does, so that it may get
            // its own old pieces again.
            for (auto* piece : World::FindAll<BuildingPiece>()) Pool::Recycle(*piece->object);
        }
        EntitySpawner::Instance().Recycle(building);
        ASSERT_EQ(&Spawn(EntityType::Building, "Building_Mill", {50, 0}), &building);
        Step(10);
        // Exact positions in the same order rule out missing, doubled and displaced pieces.
        EXPECT_EQ(places(), whole);
    }
}

TEST_F(WorldTest, ABuildingWearsTheActiveCastlesDressAgainAfterThePool) {
    Blackboard::GameplayProgress().SetToNextCastle();
    auto& building = Spawn(EntityType::Building, "Building_Hut", {40, 0});
    const auto sheets = [&] {
        std::set<std::string> found;
        for (const auto* piece : building.Children()) {
            const auto& name = piece->Require<SpriteRenderer>().sprite.Name();
            // The part before the slash is the sheet, so "dunesBuildings/" followed by any name
            // counts as "dunesBuildings".
            found.insert(name.substr(0, name.find('/')));
        }
        return found;
    };
    EXPECT_THAT(sheets(), ElementsAre("dunesBuildings"));

    SetSpeed(20);
    Touch(building);
    Step(10);
    // Puts the used pieces back into the pool, from which the next building can take them. They
    // must be dressed for the active castle then, too.
    for (auto* piece : World::FindAll<BuildingPiece>()) Pool::Recycle(*piece->object);
    EntitySpawner::Instance().Recycle(building);
    ASSERT_EQ(&Spawn(EntityType::Building, "Building_Hut", {50, 0}), &building);
    Step(10);
    EXPECT_THAT(sheets(), ElementsAre("dunesBuildings"));
}

TEST_F(WorldTest, APreloadDressedForTheActiveCastleKeepsItsAtlasBesideItsOwn) {
    const auto names = [](const AtlasPreload& preload) {
        std::vector<std::string> found;
        for (const auto& sprite : preload.sprites) found.push_back(sprite.Name());
        return found;
    };
    // The run keeps the main menu's window for the way back.
    const auto& run = World::Find<GameplayEntityInstaller>()->object->Require<AtlasPreload>();
    EXPECT_THAT(names(run), ElementsAre("orchardDen/window"));

    Blackboard::GameplayProgress().SetToNextCastle();
    WriteAsset("templates/Preloading.json", R"({
        "AtlasPreload": {"sprites": ["den/room"]},
        "CastleDress": {"sprites": {"Orchard": "orchardDen/window", "Dunes": "dunesDen/window"}}
    })");
    // The sprite for the castle is added behind the preload's own one and does not replace it.
    EXPECT_THAT(names(Template("Preloading").Instantiate().Require<AtlasPreload>()),
                ElementsAre("den/room", "dunesDen/window"));
}

TEST_F(WorldTest, TheBossFallsAtZeroAndItsEndingWaitsForTheMovementClock) {
    std::vector<std::string> events;
    subscriptions += GameEvents::onDefeatBossE.Subscribe([&](const std::string& id) { events.push_back(id); });
    subscriptions += GameEvents::onGameOverE.Subscribe([&] { events.emplace_back("game over"); });
    // The damage follows the hero's speed: blows at 60 and 40 use up the 100. The loop checks
    // before each blow that nothing was announced, so the first one must not count as a defeat.
    Blackboard::GameplayProgress().bossHealth.Set(100);
    auto& boss = EntitySpawner::Instance().SpawnBoss({500, 0}).Require<Boss>();
    for (const float speed : {60, 40}) {
        EXPECT_THAT(events, IsEmpty());
        SetSpeed(speed);
        boss.Damaged();
    }
    EXPECT_EQ(boss.HP(), 0);

    SetSpeed(20);
    TimeController::PauseMovement();
    RunFor(10);
    // The defeat is announced at once, even with the movement clock stopped. The end of the game
    // must not follow, although ten seconds have passed.
    EXPECT_THAT(events, ElementsAre("Orchard"));
    TimeController::ResumeMovement();
    RunFor(8);
    EXPECT_THAT(events, ElementsAre("Orchard", "game over"));
    EXPECT_TRUE(boss.object->FindChild("Defender/FallAnchor/Empress"));
}

TEST_F(WorldTest, AnEffectGoesBackToThePoolWithItsLastParticle) {
    SetSpeed(25);
    // An unknown effect is passed over without an error and leaves nothing in the world.
    VFXManager::Instance().SpawnVFX("Unknown", {0, 0});
    EXPECT_THAT(World::FindAll<AutoRecycleParticle>(), IsEmpty());

    Ref<AutoRecycleParticle> first;
    for (int use = 0; use < 2; ++use) {
        VFXManager::Instance().SpawnVFX("Hit", {20, 3});
        const Ref effect = World::Find<AutoRecycleParticle>();
        if (use == 0) first = effect;
        // The second use must get the object of the first one back from the pool.
        EXPECT_EQ(effect, first);
        RunFor(0.3f);
        EXPECT_TRUE(effect->IsRunning());
        // It was spawned at 20, so it has to move along the course and not stay where it appeared.
        EXPECT_GT(effect->object->position.x, 22);
        RunFor(1);
        EXPECT_FALSE(effect->IsRunning());
    }
}

TEST_F(WorldTest, ALiveTimeCutsAnEffectOff) {
    WriteAsset("templates/Brief.json", R"({"extends": "VFX/WallIn", "AutoRecycleParticle": {"liveTime": 0.2}})");
    auto& effect = Template("Brief").Instantiate().Require<AutoRecycleParticle>();
    int timesDone = 0;
    // Subscribed before the effect is initialised, so that no signal can be missed.
    subscriptions += effect.OnRecycle().Subscribe([&](AutoRecycleParticle&) { ++timesDone; });
    effect.Initialize();
    RunFor(0.15f);
    EXPECT_EQ(timesDone, 0);
    // The two looks at 0.15 and 0.3 seconds lie on either side of the live time of 0.2. The signal
    // must come between them, and just once.
    RunFor(0.15f);
    EXPECT_EQ(timesDone, 1);
}

}  // namespace
