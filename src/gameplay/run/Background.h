#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

/// Shows the active castle's land, and the castle's inside once the hero breaks into the last wall.
class Background : public Component {
public:
    void Describe(Fields& fields) override;

    void ChangeToCastleBackground();

private:
    void OnStart() override;

    Ref<Object> background;
    Ref<Object> castle;
};

}  // namespace Orrikel::Vrom
