#pragma once

#include "core/framework/Orrikel.h"
#include "engine/Forward.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

class GameplayTracker;

/// The sign that stands at the best distance, lit until the run goes past it.
class BestDistanceBoard : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(GameplayTracker& tracker);
    /// Flies off, and drops at that x.
    void ResetBoard(float toPosX) { StartRoutine(Relocate(toPosX)); }

private:
    void SetBoard();
    Routine Relocate(float toPosX);

    Ref<Skeleton> skeleton;
    Ref<Object> spotLight;
};

}  // namespace Orrikel::Vrom
