// Names pictures that will soon be wanted. While it is active, the Renderer loads their atlases a little in each frame,
// and keeps them although nothing draws them.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

class AtlasPreload : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Sprite> sprites;  ///< Any one of each atlas, the most urgent first.
};

}  // namespace Engine
