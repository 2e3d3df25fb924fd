// The engine alone, on a scene that is nothing but JSON and SVG.
#include "engine/base/Assets.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "support/FlowTest.h"

using namespace Engine;

TEST_F(FlowTest, ASceneWithoutCodePlaysAndAnswersAtEveryScreenShape) {
    options.scene = "Showcase";
    options.assetOverrides = {Assets::ShareFolder() / "fixtures"};
    // The sizes have the proportions 16:9, 4:3 and 21:9. Start runs again for each one, so a pass
    // does not see the button pressed in the pass before.
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        options.size = size;
        Start();
        game->RunFor(0.5);
        EXPECT_GT(World::Find<Body>()->object->position.y, 3);
        EXPECT_GT(World::Find<ParticleSystem>()->ParticleCount(), 5);

        // Checked before the press, because the expectation after it would prove nothing if the
        // label were visible from the beginning.
        EXPECT_FALSE(Shows("Pressed"));
        Press("Switch");
        EXPECT_TRUE(Shows("Pressed"));
        game->Shot(Application::DataFolder() / "shot.png");
        EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
    }
}
