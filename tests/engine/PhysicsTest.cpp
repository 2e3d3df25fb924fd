/*
 * Checks triggers, contacts, resting bodies and casts on small scenes built from JSON. Ball and
 * Plank make the moving and the standing parts, and the ball's handler writes the x of what it
 * enters into met, which the tests compare with the expected places. Handlers run while RunFor
 * steps the physics, and bag keeps their subscriptions alive for the whole test.
 */
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace testing;

namespace {

struct PhysicsTest : EngineTest {
    Body& Ball(Vec2 velocity) {
        auto& ball = Make(R"({"Body": {}, "Collider": {"radius": 0.2}})");
        bag += ball.Require<Collider>().OnTriggerEnter().Subscribe([this, &ball](Collider& other) {
            met.push_back(other.object->position.x);
            // Changes the velocity from inside the trigger handler, so the step has to honour it
            // at once and not carry the ball on to the next plank.
            if (other.object->tag == "Stop") ball.Require<Body>().velocity = {0, 0};
        });
        ball.Require<Body>().velocity = velocity;
        return ball.Require<Body>();
    }

    // The planks are 0.02 wide, thin enough for a fast ball to jump over between two steps. The
    // extra text goes in before another field, so it must end with a comma.
    Object& Plank(float x, const char* extra = "") {
        return Make(fmt::format(R"({{"position": [{}, 0], {} "Collider": {{"size": [0.02, 2]}}}})", x, extra));
    }

    Bag bag;
    std::vector<float> met;
};

TEST_F(PhysicsTest, AFastKinematicBodyMeetsEveryThinTriggerOnceAndInOrder) {
    std::vector<float> places;
    // Planks are made from the far end, so the order of creation is the reverse of the expected
    // order of meeting. Odd ones have a Body, even ones only a Collider.
    for (int i = 200; i > 0; --i)
        places.insert(places.begin(), Plank(float(i) * 0.93f, i % 2 ? R"("Body": {},)" : "").position.x);
    const auto& ball = Ball({200, 0});
    RunFor(1.01f);
    EXPECT_EQ(met, places);
    // Only whole physics steps move the body, so 1.01 seconds at 200 per second give 200 and not
    // 202.
    EXPECT_NEAR(ball.object->position.x, 200, 1e-3);
}

TEST_F(PhysicsTest, ABodyStoppedByATriggerStaysInContactUntilOneOfThemIsSwitchedOff) {
    auto& wall = Plank(5, R"("tag": "Stop",)");
    Plank(6);
    auto& ball = Ball({200, 0});
    RunFor(1);
    EXPECT_THAT(met, ElementsAre(5));
    // 5 less half the plank's width, 0.01, and the ball's radius, 0.2, is 4.79.
    EXPECT_NEAR(ball.object->position.x, 4.79, 0.02);

    // Switching either side off ends the contact, so switching it on again counts as a new entry:
    // one 5 for the first touch, one for the body, one for the wall.
    ball.SetSimulated(false);
    ball.SetSimulated(true);
    RunFor(1);
    wall.SetActive(false);
    wall.SetActive(true);
    RunFor(1);
    EXPECT_THAT(met, ElementsAre(5, 5, 5));
}

TEST_F(PhysicsTest, ATossedBodyFreezesWithItsClockAndComesToRestOnTheGround) {
    Make(R"({"position": [0, -2], "Collider": {"size": [100, 4], "solid": true}, "Clock": {"name": "world"}})");
    auto& tossed = Make(R"({"position": [0, 3], "Body": {"type": "Dynamic", "velocity": [5, 5]},
                            "Collider": {"radius": 0.5, "solid": true}, "Timeline": {"clock": "world"}})");
    Clock::Find("world")->paused = true;
    RunFor(1);
    EXPECT_EQ(tossed.position, Vec2(0, 3));
    Clock::Find("world")->paused = false;
    RunFor(6);
    EXPECT_GT(tossed.position.x, 4);
    // The ground's top is at -2 + 4 / 2 = 0, so a ball of radius 0.5 rests at 0.5.
    EXPECT_NEAR(tossed.position.y, 0.5, 0.05);
}

TEST_F(PhysicsTest, CastsSeeTheirLayersOnly) {
    // The ground's top is at 0 and the enemy reaches from 1 to 3. From a height of 5 the enemy is
    // 2 away and the ground 5, so a ray of 4.9 misses the ground.
    auto* ground = Make(R"({"position": [0, -2], "layer": "Ground", "Collider": {"size": [10, 4]}})").Get<Collider>();
    auto* enemy = Make(R"({"position": [0, 2], "layer": "Enemy", "Collider": {"radius": 1}})").Get<Collider>();
    const Vec2 down{0, -1};
    EXPECT_EQ(Physics::Raycast({0, 5}, down, 10, {}), enemy);
    EXPECT_EQ(Physics::Raycast({0, 5}, down, 10, {{"Ground"}}), ground);
    EXPECT_EQ(Physics::Raycast({0, 5}, down, 4.9f, {{"Ground"}}), nullptr);
    // A ray that starts inside a collider hits it.
    EXPECT_EQ(Physics::Raycast({0, -1}, down, 0.1f, {}), ground);
    // The enemy's edge is 3 - 1 = 2 away, within 2.1. In the next cast its centre is about 4.24
    // away, more than 3 + 1.
    EXPECT_THAT(Physics::CircleCast({3, 2}, 2.1f, {{"Enemy"}}), ElementsAre(enemy));
    EXPECT_THAT(Physics::CircleCast({3, 5}, 3, {}), IsEmpty());
}

}  // namespace
