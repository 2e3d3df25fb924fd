/*
 * Checks the hero's movement, jumps, vehicle states and camera on the bare course. A test sets a
 * velocity, raises a game event or changes a state, lets a known time pass and then compares
 * positions, states or clocks. Much of it concerns what happens when something is interrupted: a
 * paused clock, a state left early or a landing that comes twice.
 */
#include "BareRunTest.h"
#include "core/app/GameEvents.h"
#include "gameplay/hero/DefaultVehicleFSM.h"
#include "gameplay/hero/MeteorSlam.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/VehicleController.h"

namespace Orrikel::Vrom {
namespace {

class HeroTest : public BareRunTest {
protected:
    Vec2 Place() const { return hero->object->WorldPosition(); }
    DefaultVehicleControl& Control() const { return *hero->vehicleController->defaultVehicleControl; }
    DefaultVehicleFSM& Machine() const { return Control().object->Require<DefaultVehicleFSM>(); }
    /// He keeps his speed from here on.
    static void Coast() { GameEvents::OnPlayerBeyondTheWall(); }
};

TEST_F(HeroTest, TheVelocitySetLastSurvivesAStoppedClock) {
    // The velocity is set once while the game is paused and once just after it resumes, since
    // either order must keep it.
    for (const bool isSetAfterResuming : {false, true}) {
        RunFor(1.2f);
        TimeController::PauseGameplay();
        Step(5);
        if (isSetAfterResuming) TimeController::ResumeGameplay();
        const Vec2 place = Place();
        hero->movement->SetVelocity({20, 10});
        Step(5);
        // While paused he must not move at all. In the second pass the clock runs again, so he
        // must.
        EXPECT_EQ(Place() == place, !isSetAfterResuming);

        TimeController::ResumeGameplay();
        RunFor(0.2f);
        EXPECT_GT(Place().y, place.y + 1);
    }
}

TEST_F(HeroTest, BeyondTheLastWallHeRegainsHisPaceAfterLandingInSlowMotion) {
    Coast();
    TimeController::SlowMotion(0, 2, 0.3f);
    RunFor(1.9f);
    ASSERT_TRUE(hero->isGrounded());
    RunFor(0.5f);
    const float x = Place().x;
    RunFor(1);
    // A pace of 25 is the one the fixture gave him, so nothing of the slow motion may remain in
    // it.
    EXPECT_NEAR(Place().x - x, 25, 1);
}

TEST_F(HeroTest, AJumpInTheVeryStepOfLandingIsKept) {
    // Stops at the first frame below 0.93, when he is about to touch down but does not yet count
    // as grounded. The limit of 60 frames keeps the loop from running on.
    for (int frame = 0; frame < 60 && Place().y >= 0.93f; ++frame) Step();
    ASSERT_FALSE(hero->isGrounded());
    Control().Jump();
    RunFor(0.2f);
    EXPECT_GT(Place().y, 2);
}

TEST_F(HeroTest, ARideThatBeginsAtAStandstillLeavesNoHandlerBehind) {
    SetSpeed(0);
    hero->vehicleController->SwitchVehicleToDefault();
    ASSERT_TRUE(Machine().IsIn<DefaultVehicleControlState_WaitingForRevive>());
    // Raised to show that no handler from the beginning of the ride is left to answer it by
    // switching his control off.
    GameEvents::OnPlayerBeyondTheWall();
    EXPECT_TRUE(Control().isControlActive.Value());
}

TEST_F(HeroTest, ASecondLandingStartsNoSecondWaitForTheEnd) {
    SetSpeed(0);
    RunFor(0.2f);
    // A tiny hop, enough to lose contact with the ground and land a second time while the first
    // wait is still running.
    hero->movement->SetVelocity({0, 1});
    Step(3);
    ASSERT_FALSE(hero->isGrounded());
    RunFor(0.15f);
    ASSERT_TRUE(hero->isGrounded());

    // Leaving the state stops one wait; another would go on to end the run.
    Machine().ChangeState<DefaultVehicleControlState_None>();
    RunFor(3);
    EXPECT_TRUE(Machine().IsIn<DefaultVehicleControlState_None>());
}

TEST_F(HeroTest, AnExtraJumpShowThatIsCutShortLetsMovementGoOn) {
    const auto& clock = *TimeController::Instance().movementTimeline;
    Machine().ChangeState<DefaultVehicleControlState_AddingExtraJump>();
    EXPECT_EQ(clock.TimeScale(), 0);
    // The switch replaces the state before its show is over. Leaving it has to start the movement
    // clock again, or he would hang in the air.
    hero->vehicleController->SwitchVehicleToDefault();
    EXPECT_EQ(clock.TimeScale(), 1);
}

TEST_F(HeroTest, ARechargeGivesOneChargeAtMostAndNothingWhenFull) {
    auto& jump = *hero->jump;
    // His charges are full at first, so half a charge's worth of points is dropped and not saved
    // up.
    jump.Recharge(jump.pointsToGainCharge() / 2);
    EXPECT_EQ(jump.ChargePerc(), 0);

    // Asks for more charges than he has, which leaves him with none. Points for 2.5 charges then
    // give one, and the other 1.5 are lost.
    jump.UseCharge(100);
    jump.Recharge(jump.pointsToGainCharge() * 2.5f);
    EXPECT_EQ(jump.charge.Value(), 1);
    EXPECT_EQ(jump.ChargePerc(), 0);

    Hit(SpawnEnemy("GroundEnemy_Normal"));
    EXPECT_GT(jump.ChargePerc(), 0);
}

TEST_F(HeroTest, ASoldierNeverStopsHimAndCannotSlowAMeteor) {
    SetSpeed(0.5f);
    Hit(SpawnEnemy("GroundEnemy_Soldier"));
    // At 0.5 the soldier's slowdown would stop him, so his speed is held at deadSpeedX while he is
    // thrown upwards.
    EXPECT_EQ(hero->movement->Velocity(), Vec2(Control().deadSpeedX, 10));

    SetSpeed(20);
    Control().meteorSlam->isReady.Set(true);
    Hit(SpawnEnemy("GroundEnemy_Soldier"));
    EXPECT_EQ(hero->movement->Velocity(), Vec2(20, 0));
}

TEST_F(HeroTest, AfterASpeedUpTheCameraFallsBehindAndCatchesUp) {
    const auto& rig = *World::Find<CameraRig>();
    // How far the camera is ahead of the middle of its targets.
    const auto lead = [&] { return rig.LocalPosition().x - rig.TargetsMidPoint().x; };
    Coast();
    RunFor(4);
    const float usual = lead();

    CameraController::Instance().DelayCamera();
    RunFor(0.4f);
    EXPECT_LT(lead(), usual - 1);
    RunFor(2);
    EXPECT_NEAR(lead(), usual, 0.05);
    // The limit that let the camera fall behind must be lifted again once it has caught up.
    EXPECT_FALSE(rig.object->Require<SpeedLimit>().limitHorizontalSpeed);
}

TEST_F(HeroTest, ACameraShiftIsSidewaysOnlyAndWaitsForTheMovementClock) {
    const auto& rig = *World::Find<CameraRig>();
    auto &left = Object::Create("Left"), &right = Object::Create("Right");
    left.position = {100, 9};
    right.position = {110, 9};
    RunFor(0.5f);

    TimeController::PauseMovement();
    CameraController::Instance().ShiftCamera(left, 1, &right);
    RunFor(2);
    // The movement clock stands still, so the shift has made no progress after two seconds and the
    // camera still aims at the hero.
    EXPECT_NEAR(rig.TargetsMidPoint().x, Place().x, 0.6);
    TimeController::ResumeMovement();
    RunFor(1.1f);
    // Halfway between 100 and 110 is 105. The height stays the hero's, not the 9 of the two
    // objects.
    EXPECT_NEAR(glm::distance(rig.TargetsMidPoint(), Vec2(105, Place().y)), 0, 0.01);

    GameEvents::OnResult();
    RunFor(0.4f);
    EXPECT_NEAR(rig.TargetsMidPoint().x, Place().x, 0.6);
}

}  // namespace
}  // namespace Orrikel::Vrom
