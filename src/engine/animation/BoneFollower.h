// Keeps its object on a bone of a skeleton, so that other objects can ride there as its children.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Skeleton;

class BoneFollower : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Follow(); }
    void OnLateFrame() override { Follow(); }
    void Follow();

    Ref<Skeleton> skeleton;
    std::string bone;
    bool followRotation = true;
    bool followScale = true;
};

}  // namespace Engine
