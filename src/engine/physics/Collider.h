#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Body;

/// Names of layers (Object::layer). An empty mask stands for all of them.
struct LayerMask {
    bool Includes(const std::string& layer) const { return layers.empty() || std::ranges::count(layers, layer) > 0; }

    std::vector<std::string> layers;
};

inline void Read(const Data& data, LayerMask& mask) {
    Read(data, mask.layers);
}

/// A circle, or an upright box, around its object's position. The object's rotation and scale do not change it.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    /// Tells of each collider on the layers it `meets` that it begins to touch, whichever of the two moved. A step's
    /// whole path counts, in the order met. A body that a handler brings to rest stays where the contact began.
    Observable<Collider&>& OnTriggerEnter();

    Box Bounds() const;
    bool IsSolid() const { return solid; }

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    float radius = 0;  ///< Above 0 for a circle.
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    LayerMask meets;
    bool solid = false;  ///< A dynamic body with a solid collider bounces off the solid colliders that have no body.

    Subject<Collider&> entered;
    std::vector<Ref<Collider>> contacts;
    bool isWatched = false;
};

}  // namespace Engine
