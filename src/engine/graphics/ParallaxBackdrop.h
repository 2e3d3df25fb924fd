// A sky and rows of pictures that fill the main camera's view wherever it goes, the far ones passing more slowly than
// the near ones. It stands on the world's y = 0, wherever its own object is.
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

class ParallaxBackdrop : public Drawable {
public:
    void Describe(Fields& fields) override;

private:
    struct SkyStop {
        void Describe(Fields& fields);

        float height = 0;
        Color color;
    };

    /// One sprite, repeated without end along x.
    struct Layer {
        void Describe(Fields& fields);

        Sprite sprite;
        Vec2 position{0, 0};  ///< Of one copy, while the camera is at x = 0.
        Vec2 parallax{1, 1};  ///< 0 keeps its place on the screen, 1 its place in the world.
        float spacing = 0;    ///< From one copy to the next; 0 lays them edge to edge.
        float drift = 0;      ///< Units a second along x.
        Vec2 scale{1, 1};
        Color color;
        std::optional<Color> fill;  ///< Continues a strip, which must be solid along its foot, below its pivot.
    };

    /// What one frame is drawn with.
    struct Stage;

    void OnFrame() override;
    void OnDraw(Painter& painter, const Matrix& toScreen, Color tint) override;

    void DrawSky(const Stage& stage) const;
    void DrawRow(const Stage& stage, const Layer& layer) const;
    /// The height below which the layers from `first` on hide all that is behind them.
    float Horizon(const Stage& stage, std::size_t first) const;

    /// Sizes and heights are authored for a view this many units high. Far things keep their size on the screen.
    float viewHeight = 15.75f;
    std::vector<SkyStop> sky;   ///< Lowest first.
    std::vector<Layer> layers;  ///< Farthest first.

    float age = 0;
};

}  // namespace Engine
