// What a file in assets/skeletons/ holds, shared by all skeletons that use it, and the posing of it.
#pragma once

#include <memory>

#include "engine/animation/Keys.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// In art pixels and degrees.
struct Placement {
    void Describe(Fields& fields);
    Matrix ToMatrix() const { return Matrix::From({x, y}, rotation, {scaleX, scaleY}); }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

/// By the index of the bone or slot.
struct SkeletonPose {
    struct Slot {
        int picture = 0;  ///< An index into a skin.
        float alpha = 1;
    };

    /// Moves the bones and alphas towards another pose; the pictures stay.
    void BlendTowards(const SkeletonPose& other, float share);

    std::vector<Placement> bones;
    std::vector<Slot> slots;
};

struct SkeletonAnimation : Clip {
    struct BoneKeys : TransformKeys {
        int bone = 0;
    };
    struct SlotKeys {
        int slot = 0;
        Keys<int> picture;
        Keys<float> alpha;
    };

    /// Overwrites what it keys.
    void Apply(float time, const SkeletonPose& setup, SkeletonPose& pose) const;

    std::string name;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
};

struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;  ///< An earlier bone, or none.
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Matrix offset;
        Color color;
    };

    /// Read and checked once per game.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name);

    /// Like the other look-ups by name, throws a ContentError for an unknown one.
    int BoneIndex(const std::string& bone) const;
    const SkeletonAnimation& Animation(const std::string& animation) const;
    /// "" stands for the first skin.
    const std::vector<Sprite>& Skin(const std::string& skin) const;

    /// From each bone's space to the skeleton's.
    void Place(const SkeletonPose& pose, std::vector<Matrix>& matrices) const;

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    SkeletonPose setup;
    std::map<std::string, std::vector<Sprite>> skins;
    std::map<std::string, SkeletonAnimation> animations;
};

}  // namespace Engine
