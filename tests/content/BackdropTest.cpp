/*
 * Draws every background in a headless window from several camera positions and checks that it
 * fills the screen. Each shot is drawn twice, over black and over white: a pixel that differs lets
 * the camera's own colour through.
 */
#include <fmt/core.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class BackdropTest : public EngineTest {
protected:
    /// What shows of the camera's own colour is what changes along with it.
    bool CoversTheScreen() { return Picture({0, 0, 0}) == Picture({1, 1, 1}); }

    std::vector<std::uint8_t> Picture(Color background) {
        camera.background = background;
        renderer.DrawFrame();
        return window.ReadPixels();
    }

    // Must stay above the renderer, which is constructed from it.
    Window window{{.title = "Backdrops", .isHeadless = true}};
    Renderer renderer{window};
    Camera& camera = Make(R"({"Camera": {}})").Require<Camera>();
};

TEST_F(BackdropTest, LeavesNoGapWhereverTheCameraGoes) {
    const struct {
        Vec2 screen;
        Vec2 position;
        float zoom;
        float rotation;
    } shots[] = {
        {{320, 180}, {-20, 3}, 0.7f, 0},
        {{320, 240}, {333, 8}, 1, 3},
        {{420, 180}, {1234, 15}, 1.7f, -3},
        {{320, 240}, {5000, 40}, 1.7f, 0},
    };
    // With no backdrop there is nothing but gaps. If the check passed here, its passes below would
    // prove nothing.
    ASSERT_FALSE(CoversTheScreen());

    for (const auto& name : Template::List("Background")) {
        Object& backdrop = Template("Background/" + name).Instantiate();
        for (const auto& shot : shots) {
            Device::SetScreenSize(shot.screen);
            camera.object->position = shot.position;
            camera.object->rotation = shot.rotation;
            camera.zoom = shot.zoom;
            EXPECT_TRUE(CoversTheScreen()) << fmt::format("{} at x = {}", name, shot.position.x);
        }
        // Otherwise this backdrop could hide the gaps of the next.
        backdrop.Destroy();
    }
}

}  // namespace
