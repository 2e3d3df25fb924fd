/*
 * Draws into a headless window 200 pixels square and checks the outcome by the pixel in the
 * middle, the number of batches or draw calls, and the bytes of texture held. Objects are built
 * from JSON with Make, and Step and RunFor move their time on. Tests that care about colour go
 * through DrawMiddle and the renderer; those that only ask whether something is drawn fill a
 * painter and look at its batches. Cameras, text and particles are also asked directly for their
 * sizes and counts.
 */
#include <fstream>

#include "engine/base/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextLayout.h"
#include "engine/graphics/Trail.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class GraphicsTest : public EngineTest {
protected:
    static constexpr int Side = 200;

    /// Draws a frame and gives the red, green and blue of its middle pixel.
    std::array<int, 3> DrawMiddle(const std::function<void(Painter&)>& drawOnTop = {}) {
        renderer.DrawFrame(drawOnTop);
        const auto pixels = window.ReadPixels();
        // Four bytes a pixel, row by row: (100 * 200 + 100) * 4 = 80400.
        const int at = (Side / 2 * Side + Side / 2) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    /// What the world would draw.
    std::span<const Painter::Batch> PaintWorld() {
        // The batches stay with the painter; the span only points at them, so it should be read
        // before the painter is used again.
        painter.Begin(Device::ScreenSize());
        DrawWorld(painter);
        return painter.Batches();
    }

    // Declared before the renderer, which is built on it and must be destroyed first.
    Window window{{.size = Vec2(Side), .isHeadless = true}};
    Renderer renderer{window};
    Painter painter;
    // Puts the origin on the pixel that DrawMiddle reads and turns y over, as it points down on
    // the screen.
    const Matrix centered = Matrix::From(Vec2(Side / 2), 0, {1, -1});
};

TEST_F(GraphicsTest, TheCameraShowsAtLeastItsSizeOnAnyScreen) {
    auto& camera = Make(R"({"position": [100, 5], "Camera": {"size": [16, 9], "zoom": 2}})").Require<Camera>();
    // A zoom of 2 doubles the size to 32 by 18, which fits 1280x720 exactly. A narrower screen
    // keeps the width and shows more height, 32 * 768 / 1024 = 24; a wider one keeps the height
    // and shows more width, 18 * 2520 / 1080 = 42.
    const std::pair<Vec2, Vec2> views[] = {{{1280, 720}, {32, 18}}, {{1024, 768}, {32, 24}}, {{2520, 1080}, {42, 18}}};
    for (const auto& [screen, view] : views) {
        Device::SetScreenSize(screen);
        // For the first screen this is (100 + 16, 5 + 9) = (116, 14). It must be (1, 1) in the
        // viewport, but (width, 0) on the screen, where y runs down.
        const Vec2 topRight = Vec2(100, 5) + view / 2.0f;
        EXPECT_LT(glm::distance(camera.ViewportToWorld({1, 1}), topRight), 1e-3f);
        EXPECT_LT(glm::distance(camera.WorldToViewport(topRight), Vec2(1, 1)), 1e-3f);
        EXPECT_LT(glm::distance(camera.WorldToScreen().Apply(topRight), Vec2(screen.x, 0)), 0.1f);
    }
}

TEST_F(GraphicsTest, TheWorldIsDrawnByOrderThenByTree) {
    Make(R"({"Camera": {}, "children": {
        "Glass": {"SpriteRenderer": {"size": 2, "color": "#00f", "order": 1, "additive": true}},
        "Under": {"SpriteRenderer": {"size": 40, "color": "#0f0"}},
        "Over": {"SpriteRenderer": {"size": 2, "color": "#f00"}},
        "Hidden": {"active": false, "SpriteRenderer": {"size": 2, "order": 2}}}})");
    // Over covers Under as the later sibling. Glass comes first in the tree, but its order puts it
    // last, and it adds its blue to the red. Hidden would cover them all if it were active.
    EXPECT_THAT(DrawMiddle(), ElementsAre(255, 0, 255));
}

TEST_F(GraphicsTest, ThingsShareADrawCallUnlessThatWouldChangeWhatIsOnTop) {
    const Sprite coin("fx/coin"), body("hero/body");
    const auto drawAt = [&](Sprite sprite, float x) { painter.Draw(sprite, centered, {{x, 0}, {x + 10, 10}}, {}); };
    painter.Begin(Vec2(Side));
    // The three things of a round lie over one another, but rounds are 20 apart and nothing is
    // wider than 10. A later coin can therefore join the first batch without slipping under
    // anything: ten draws, with the hand below, make two batches.
    for (const float x : {0, 20, 40}) {
        drawAt(coin, x);
        drawAt(body, x);
        painter.Fill(centered, {{x, 0}, {x + 5, 5}}, {});
    }
    drawAt(Sprite("kit/hand"), 500);
    EXPECT_EQ(painter.Batches().size(), 2u);
    // This coin lands on the body and fill already drawn at 20. In the first batch it would end up
    // beneath them, so it needs a third.
    drawAt(coin, 20);
    EXPECT_EQ(painter.Batches().size(), 3u);
}

TEST_F(GraphicsTest, SpritesCanBeGreyedAndClipped) {
    const Sprite coin("fx/coin");
    const auto [red, green, blue] = DrawMiddle([&](Painter& p) { p.Draw(coin, centered); });
    EXPECT_GT(red, blue);
    const auto grey = DrawMiddle([&](Painter& p) { p.Draw(coin.Grey(), centered); });
    // Grey means three equal channels, and their value must lie between the coin's blue and its
    // red, so it is a mix and not just one channel copied.
    EXPECT_THAT(grey, testing::Each(testing::AllOf(testing::Eq(grey[0]), testing::Gt(blue), testing::Lt(red))));

    const auto clipped = DrawMiddle([&](Painter& p) {
        // The clip ends at x = 98, just short of the middle pixel at 100, which must then look as
        // if nothing had been drawn.
        p.PushClip({{0, 0}, {Side / 2 - 2, Side}});
        p.Draw(coin, centered);
    });
    EXPECT_EQ(clipped, DrawMiddle());
}

TEST_F(GraphicsTest, AnAtlasIsReleasedWhenANewSceneDoesWithoutIt) {
    WriteAsset("templates/Scenes/Empty.json", "{}");
    EXPECT_EQ(renderer.TextureBytes(), 0u);
    DrawMiddle([&](Painter& p) { p.Draw(Sprite("fx/coin"), centered); });
    // A frame that does not use the atlas is not enough to release it; that takes a change of
    // scene.
    DrawMiddle();
    EXPECT_GT(renderer.TextureBytes(), 0u);
    Scenes::LoadNow("Empty");
    DrawMiddle();
    EXPECT_EQ(renderer.TextureBytes(), 0u);
}

TEST_F(GraphicsTest, APreloadedAtlasOutlastsScenesAndIsWholeEvenWhenDrawnEarly) {
    WriteAsset("templates/Scenes/Empty.json", "{}");
    WriteAsset("templates/Scenes/Preloading.json", R"({"AtlasPreload": {"sprites": ["den/room"]}})");
    const auto drawRoom = [&] {
        DrawMiddle([&](Painter& p) { p.Draw(Sprite("den/room"), centered, {Vec2(-Side), Vec2(Side)}, {}); });
        return window.ReadPixels();
    };
    // Drawn with nothing preloaded, the atlas is loaded whole on the spot. Its picture and size
    // are the measure for the preloaded one.
    const auto loadedAtOnce = drawRoom();
    const auto bytes = renderer.TextureBytes();
    Scenes::LoadNow("Preloading");
    DrawMiddle();
    EXPECT_EQ(renderer.TextureBytes(), bytes);

    // Empty does not ask for the atlas, yet it must be kept, and entering Preloading again must
    // not load a second copy: the bytes stay the same.
    for (const char* scene : {"Empty", "Preloading"}) {
        Scenes::LoadNow(scene);
        for (int frame = 0; frame < 3; ++frame) DrawMiddle();
    }
    EXPECT_EQ(renderer.TextureBytes(), bytes);
    EXPECT_TRUE(drawRoom() == loadedAtOnce);
}

TEST_F(GraphicsTest, ADamagedAtlasIsReportedOnceAndDrawingGoesOn) {
    const Sprite coin("fx/coin");
    const auto& file = coin.Source().texture->file;
    // Keeps only the first 20,000 bytes, so the file begins as it should and then breaks off.
    std::string start(20'000, 0);
    std::ifstream(Assets::Require(file), std::ios::binary).read(start.data(), std::ssize(start));
    WriteAsset(file, start);
    // Two frames need the atlas, but only one error may come of it.
    for (int frame = 0; frame < 2; ++frame) DrawMiddle([&](Painter& p) { p.Draw(coin, centered); });
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(file)));
}

TEST_F(GraphicsTest, TextWrapsWithinItsWidth) {
    // The limit is exactly the width of these two words, so they fit on one line with nothing to
    // spare.
    const float width = TextLayout("give them", {}).Size().x;
    // Spaces at a break do not start the next line, an empty line counts, and a word wider than
    // the limit is split.
    const std::pair<const char*, int> lineCounts[] = {
        {"", 0}, {"give them", 1}, {"give them  back", 2}, {"a\n\nb", 3}, {"unbreakablewords", 2}};
    for (const auto& [text, lines] : lineCounts) {
        const TextLayout layout(text, {}, width);
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_LE(layout.Size().x, width) << text;
    }
    // Even with no width at all each line takes one character, so wrapping comes to an end.
    EXPECT_EQ(TextLayout("abc", {}, 0).LineCount(), 3);
    // Characters are counted, not bytes, and the sequence cut short at the end counts as one.
    EXPECT_EQ(TextLayout("é…\xe2\x80", {}).CharacterCount(), 3);
}

TEST_F(GraphicsTest, TextIsDrawnInItsColourUpToItsVisibleCharacters) {
    const TextLayout text("III", {.size = 90, .color = {1, 0, 0}});
    const auto middleWith = [&](int shown) {
        return DrawMiddle([&](Painter& p) { text.Draw(p, centered, {}, {}, shown); });
    };
    // The second of the three letters covers the middle pixel: it is red with two shown and bare
    // background with one.
    EXPECT_THAT(middleWith(2), ElementsAre(255, 0, 0));
    EXPECT_EQ(renderer.DrawCalls(), 1);
    EXPECT_EQ(middleWith(1), DrawMiddle());
}

TEST_F(GraphicsTest, AnEffectLivesUntilTheLastParticleOfItsTreeDies) {
    auto& root = Make(R"({"ParticleSystem": {"burst": 5, "lifetime": 0.2}, "children": {
        "Smoke": {"ParticleSystem": {"delay": 0.5, "rate": 21, "duration": 0.5, "lifetime": 1}}}})");
    auto& effect = root.Require<ParticleSystem>();
    EXPECT_FALSE(effect.IsAlive());
    effect.Play();
    Step();
    EXPECT_EQ(effect.ParticleCount(), 5);
    // Smoke emits from 0.5 to 1.0 s at 21 a second, which makes 10 whole particles, and the first
    // of them dies only after 1.5 s. The root's own five are long gone by now, but its child keeps
    // the effect alive.
    RunFor(1.2f);
    EXPECT_EQ(root.FindChild("Smoke")->Require<ParticleSystem>().ParticleCount(), 10);
    EXPECT_TRUE(effect.IsAlive());
    // The last smoke is born by 1.0 s and lives for 1 s, so at about 2.2 s the whole tree is done.
    RunFor(1);
    EXPECT_FALSE(effect.IsAlive());

    effect.Play();
    Step();
    // Stop only ends the emission and leaves living particles to run out; StopAndClear removes
    // them as well.
    effect.Stop();
    EXPECT_TRUE(effect.IsAlive());
    effect.StopAndClear();
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(GraphicsTest, WorldParticlesStayBehindAndFollowTheirClock) {
    auto& clock = Make(R"({"Camera": {}, "Clock": {"name": "slow"}})").Require<Clock>();
    auto& puff = Make(R"({"Timeline": {"clock": "slow"}, "ParticleSystem": {
        "sprites": ["fx/puff"], "burst": 1, "lifetime": 0.5, "playOnEnable": true, "worldSpace": true}})");
    Step();
    clock.paused = true;
    // Only the emitter moves away; a particle in world space stays where it was born.
    puff.position.x = 1000;
    // Twice the particle's lifetime, but its clock is paused, so it does not age and is still
    // drawn. The same second with the clock running ends it.
    RunFor(1);
    EXPECT_EQ(PaintWorld().size(), 1u);
    clock.paused = false;
    RunFor(1);
    EXPECT_TRUE(PaintWorld().empty());
}

TEST_F(GraphicsTest, ATrailFadesAwayOnceItStopsEmitting) {
    Make(R"({"Camera": {}})");
    auto& trail = Make(R"({"Trail": {"time": 0.3}})").Require<Trail>();
    for (int frame = 0; frame < 10; ++frame) {
        // The object has to move while it emits, or the trail would have no length to draw.
        trail.object->position.x += 0.5f;
        Step();
    }
    trail.emitting = false;
    // 0.1 s is within the trail's 0.3 s, so part of it is still drawn; after 0.4 s in all even the
    // newest part has faded.
    RunFor(0.1f);
    EXPECT_EQ(PaintWorld().size(), 1u);
    RunFor(0.3f);
    EXPECT_TRUE(PaintWorld().empty());
}

}  // namespace
