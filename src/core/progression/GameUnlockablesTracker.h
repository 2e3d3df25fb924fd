#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

/// Applies the waiting rows of the unlock table when the events of their triggers are raised.
class GameUnlockablesTracker : public Component {
public:
    /// Listens until it is disabled.
    void Initialize();
};

}  // namespace Orrikel::Vrom
