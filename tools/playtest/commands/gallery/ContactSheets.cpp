/*
 * Draws a sheet for each skeleton without playing the game: a row of poses for each animation, and
 * a last row with its skins. Pose turns a moment of an animation into placed sprites, RowsOf
 * gathers these into rows, and Fit finds the one transform that a whole row shares. Draw then
 * paints the rows into a headless window of the right size, which is saved as a picture.
 */
#include <map>

#include "engine/Runtime.h"
#include "engine/animation/SkeletonData.h"
#include "engine/base/Assets.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextLayout.h"
#include "engine/platform/Window.h"
#include "playtest/commands/gallery/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr int Columns = 8;
constexpr float CellSize = 240;  ///< Pixels.
constexpr Color Paper{0.62f, 0.8f, 0.9f};

// A sprite with its place in the skeleton's space, before it is fitted to a cell.
struct Piece {
    Sprite sprite;
    Matrix place;
    Color tint;
};

struct Row {
    std::string label;
    std::vector<std::vector<Piece>> cells;
};

/// Animations that a run plays only on a higher track, over one that loops beneath them: the defender takes the
/// empress's fall while he still reels. Each frame of a run is posed from the set-up pose through every track.
const std::map<std::pair<std::string, std::string>, std::string> Beneath{{{"defender", "death_final"}, "death_idle"}};

std::vector<Piece> Pose(const SkeletonData& skeleton, const SkeletonAnimation& animation, float time,
                        const std::string& skin) {
    auto pose = skeleton.setup;
    if (const auto below = Beneath.find({skeleton.name, animation.name}); below != Beneath.end()) {
        const auto& under = skeleton.Animation(below->second);
        // Applied first, so that the animation itself has the last word on whatever both of them
        // set. It loops, as its length may differ from that of the one above.
        under.Apply(under.TimeAt(time, true), skeleton.setup, pose);
    }
    animation.Apply(time, skeleton.setup, pose);
    std::vector<Matrix> bones;
    skeleton.Place(pose, bones);

    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < skeleton.slots.size(); ++i) {
        const auto& slot = skeleton.slots[i];
        const auto [picture, alpha] = pose.slots[i];
        const auto sprite = skeleton.Skin(skin)[picture];
        // Empty and fully transparent slots are dropped here, so they do not widen the bounds in
        // Fit either. The order of the slots is kept and becomes the order of drawing.
        if (sprite && alpha > 0)
            pieces.push_back({sprite, bones[slot.bone] * slot.offset, slot.color * Color{1, 1, 1, alpha}});
    }
    return pieces;
}

std::vector<Row> RowsOf(const SkeletonData& skeleton) {
    std::vector<Row> rows;
    for (const auto& [name, animation] : skeleton.animations) {
        auto& row = rows.emplace_back(Row{name, {}});
        for (int i = 0; i < Columns; ++i) {
            // Dividing by one less than the columns puts the first pose at the start and the last
            // at the very end: 0.7 seconds are shown at 0, 0.1 and so on up to 0.7.
            row.cells.push_back(Pose(skeleton, animation, animation.duration * float(i) / (Columns - 1), ""));
        }
    }
    // Skins are worn in the pose that the skeleton rests in.
    const auto idle = skeleton.animations.find("idle");
    const auto rest = idle != skeleton.animations.end() ? idle : skeleton.animations.begin();
    Row skins{"skins", {}};
    for (const auto& [skin, pictures] : skeleton.skins) {
        // The skin without a name is the one that the animation rows wear already.
        if (!skin.empty()) skins.cells.push_back(Pose(skeleton, rest->second, 0, skin));
    }
    if (!skins.cells.empty()) rows.push_back(skins);
    return rows;
}

/// From art pixels to a cell around the origin, so that all of the row's poses fit.
Matrix Fit(const Row& row) {
    Box bounds;
    for (const auto& cell : row.cells) {
        for (const auto& [sprite, place, tint] : cell) {
            const auto [min, max] = sprite.Bounds();
            // All four corners are needed, since a turned sprite can reach farthest with any of
            // them.
            for (const Vec2 corner : {min, max, Vec2{min.x, max.y}, Vec2{max.x, min.y}}) {
                bounds = {glm::min(bounds.min, place.Apply(corner)), glm::max(bounds.max, place.Apply(corner))};
            }
        }
    }
    // CellSize among the maxima keeps the scale at 1 or below: art 480 pixels wide is halved,
    // while art of 100 stays as it is. One scale for the row keeps its poses comparable.
    const float scale = CellSize / std::max({bounds.Size().x, bounds.Size().y, CellSize});
    // The right matrix applies first: the art is centred on the origin and then scaled about it.
    return Matrix::From({0, 0}, 0, {scale, scale}) * Matrix::From(-bounds.Center());
}

void Draw(Painter& painter, const std::vector<Row>& rows, Vec2 size) {
    painter.Fill({}, {{0, 0}, size}, Paper);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // The middle of a cell: column 2 of row 0 lies at (600, 120). The -1 turns the art over,
        // as its y points up and that of the sheet down.
        const auto cellAt = [&](std::size_t x) { return Matrix::From((Vec2(x, y) + 0.5f) * CellSize, 0, {1, -1}); };
        const auto fit = Fit(rows[y]);
        for (std::size_t x = 0; x < rows[y].cells.size(); ++x) {
            for (const auto& [sprite, place, tint] : rows[y].cells[x])
                painter.Draw(sprite, cellAt(x) * fit * place, tint);
        }
        // Drawn after the pieces, so that the art cannot cover it, in the first cell with a margin
        // of 8 pixels: from -112 to 112 around its middle.
        const TextLayout label(
            rows[y].label, {.size = 22, .color = {}, .align = TextAlign::Left, .verticalAlign = VerticalAlign::Top});
        label.Draw(painter, cellAt(0), {Vec2(8 - CellSize / 2), Vec2(CellSize / 2 - 8)});
    }
}

}  // namespace

void DrawContactSheets(const Driver::Options& options, const std::filesystem::path& folder) {
    const auto sheets = folder / "animations";
    std::filesystem::create_directories(sheets);
    // Made before any asset is listed or loaded, and it outlives every window and renderer below.
    const Runtime runtime({options.seed, sheets, options.assetOverrides});
    for (const auto& name : Assets::List("skeletons")) {
        const auto rows = RowsOf(*SkeletonData::Load(name));
        // The height follows the number of rows, so each skeleton needs a window of its own: five
        // rows make 1920 by 1200 pixels.
        const Vec2 size = Vec2(Columns, rows.size()) * CellSize;
        Window window({.title = name, .size = size, .isHeadless = true});
        Renderer renderer(window);
        renderer.DrawFrame([&](Painter& painter) { Draw(painter, rows, size); });
        window.SaveScreenshot(sheets / (name + ".png"));
    }
}

}  // namespace Playtest
