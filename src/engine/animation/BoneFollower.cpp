/*
 * Turns a bone's matrix into the local position, rotation and scale of its object, on enabling and
 * again late in each frame, after the skeleton's own OnFrame.
 */
#include "engine/animation/BoneFollower.h"

#include "engine/animation/Skeleton.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

REGISTER_COMPONENT(BoneFollower);

void BoneFollower::Describe(Fields& fields) {
    fields.Add(NAMED(skeleton, bone, followRotation, followScale));
}

void BoneFollower::Follow() {
    Matrix place = skeleton->BoneMatrix(bone);
    if (!skeleton->IsAmongWidgets()) place.origin /= ArtPixelsPerUnit;
    // Directly below the skeleton the bone's place is already local. Elsewhere it goes through
    // world space into the parent's.
    if (object->Parent() != skeleton->object) {
        place = skeleton->object->WorldMatrix() * place;
        if (object->Parent()) place = object->Parent()->WorldMatrix().Inverse() * place;
    }
    object->position = place.origin - object->anchor;
    if (followRotation) object->rotation = place.Rotation();
    if (followScale) object->scale = place.Scale();
}

}  // namespace Engine
