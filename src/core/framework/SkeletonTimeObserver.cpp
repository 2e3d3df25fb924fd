#include "core/framework/Orrikel.h"
#include "engine/animation/Skeleton.h"
#include "engine/time/Clock.h"

namespace Orrikel {

/// Makes its object's skeleton slow down and pause with the Timeline on that object, or the nearest one above it.
class SkeletonTimeObserver : public Component {
private:
    void OnCreated() override {
        skeleton = &object->Require<Skeleton>();
        timeline = object->GetInParents<Timeline>();
    }

    void OnFrame() override { skeleton->timeScale = timeline->TimeScale(); }

    Ref<Skeleton> skeleton;
    Ref<Timeline> timeline;
};

REGISTER_COMPONENT(SkeletonTimeObserver);

}  // namespace Orrikel
