/*
 * Draws the world by walking the object tree, gathering its running drawables with their matrices,
 * and sorting them by order before each is drawn. Nothing is painted until the whole tree has been
 * walked, because order counts across the tree and not just among siblings.
 */
#include "engine/graphics/Drawable.h"

#include "engine/base/Errors.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

struct Placed {
    Drawable* drawable;
    Matrix toScreen;
};

void Collect(const Object& parent, const Matrix& parentToScreen, std::vector<Placed>& found) {
    for (const auto* object : parent.Children()) {
        // Either case skips everything below the object too.
        if (!object->IsActive() || object->Get<DrawsOwnTree>()) continue;
        const Matrix toScreen = parentToScreen * object->DrawnLocalMatrix();
        for (const auto& component : object->Components()) {
            auto* drawable = component->As<Drawable>();
            // The art pixel scale goes to the drawable alone. Children get `toScreen` without it,
            // or it would multiply at each level.
            if (drawable && drawable->IsRunning()) found.push_back({drawable, toScreen * ArtPixelsToUnits});
        }
        Collect(*object, toScreen, found);
    }
}

}  // namespace

void Drawable::Describe(Fields& fields) {
    fields.Add(NAMED(order, color, additive));
}

void Drawable::Draw(Painter& painter, const Matrix& toScreen, Color tint) {
    painter.isAdditive = additive;
    Guarded([&] { OnDraw(painter, toScreen, tint); });
    // The painter is shared, so the flag must not carry over to the next drawable.
    painter.isAdditive = false;
}

float Drawable::FrameTime() const {
    const auto* timeline = object->GetInParents<Timeline>();
    return timeline ? timeline->DeltaTime() : Time::Delta();
}

void DrawWorld(Painter& painter) {
    const auto* camera = Camera::Main();
    if (!camera) return;
    std::vector<Placed> found;
    Collect(World::Root(), camera->WorldToScreen(), found);
    // The sort has to be stable: equal orders then keep the order of Collect, which puts a parent
    // before its children.
    std::ranges::stable_sort(found, {}, [](const Placed& placed) { return placed.drawable->order; });
    for (const auto& [drawable, toScreen] : found) drawable->Draw(painter, toScreen);
}

}  // namespace Engine
