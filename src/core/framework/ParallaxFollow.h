#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Orrikel {

/// An endless strip of pictures: the leftmost moves to the right end when it has left the view.
class ParallaxFollow : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    std::vector<Ref<SpriteRenderer>> sprites;  ///< From left to right, as they stand now.
    Ref<Camera> cam;                           ///< Unless given, the first that has this object's tag.
};

}  // namespace Orrikel
