/*
 * Keeps a row of pictures endless by moving the first behind the last once its right edge reaches
 * the left of the view, at most one a frame. The list is rotated with each move, so the front
 * stays the next to check.
 */
#include "core/framework/ParallaxFollow.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace Orrikel {

REGISTER_COMPONENT(ParallaxFollow);

/// From the picture's pivot to its right edge.
static Vec2 Offset(const SpriteRenderer& picture) {
    return {picture.WorldBounds().max.x - picture.object->WorldPosition().x, 0};
}

static void PlaceAfter(SpriteRenderer& picture, const SpriteRenderer& previous) {
    // Twice the offset is a full width if the pivot is centred: a picture 4 wide has offset 2, so
    // the next lands 4 further right.
    picture.object->SetWorldPosition(previous.object->WorldPosition() + 2.0f * Offset(previous));
}

void ParallaxFollow::Describe(Fields& fields) {
    fields.Add(NAMED(sprites, cam));
}

void ParallaxFollow::OnCreated() {
    for (const auto* tagged : World::FindWithTag(object->tag)) {
        if (!cam) cam = tagged->Get<Camera>();
    }
}

void ParallaxFollow::OnStart() {
    for (std::size_t i = 1; i < sprites.size(); ++i) PlaceAfter(*sprites[i], *sprites[i - 1]);
}

void ParallaxFollow::OnFrame() {
    if (sprites.empty()) return;
    auto& sprToCheck = *sprites.front();
    const auto& lastSprite = *sprites.back();
    if (cam->WorldToViewport(sprToCheck.object->WorldPosition() + Offset(sprToCheck)).x > 0) return;
    PlaceAfter(sprToCheck, lastSprite);
    std::ranges::rotate(sprites, sprites.begin() + 1);
}

}  // namespace Orrikel
