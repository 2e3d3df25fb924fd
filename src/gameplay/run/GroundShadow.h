#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

/// Keeps its object on the ground under its parent, smaller the higher the parent is, so that heights can be read.
class GroundShadow : public Component {
public:
    void Describe(Fields& fields) override { fields.Add(NAMED(size, halfSizeHeight)); }

private:
    void OnLateFrame() override;

    float size = 1;  ///< The object's scale when the parent is on the ground.
    float halfSizeHeight = 10;
};

}  // namespace Orrikel::Vrom
