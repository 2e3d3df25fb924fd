/*
 * Starts the game in its Development scene and tries the aids there: music, environment label,
 * launch button, a key that reports an error, and the list of obstacle ids.
 */
#include "devaids/InspectorHelper.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "gameplay/hero/Movement.h"
#include "support/FlowTest.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using DevelopmentScene = FlowTest;

TEST_F(DevelopmentScene, EveryAidWorks) {
    options.scene = "Development";
    Start();
    game->Step();
    EXPECT_THAT(game->TakeSounds(), Contains("bgm_game"));
    EXPECT_TRUE(Shows("Environment : Local"));

    World::Find<Movement>()->SetVelocity({0, 1});
    Press("Launch");
    // The y of 1 set beforehand must survive the launch, which changes only x.
    EXPECT_EQ(World::Find<Movement>()->Velocity(), Vec2(20, 1));

    Input::Feed(Key::S);
    game->Step();
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("fire")));

    EXPECT_THAT(InspectorHelper::GetObstacleIDs(), Contains("Building_Hut"));
}
