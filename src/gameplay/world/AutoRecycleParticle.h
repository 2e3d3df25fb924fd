// Plays a pooled effect, and says when it is done.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Orrikel::Vrom {

class AutoRecycleParticle : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    /// Once for each Initialize, when the effect has been stopped and cleared.
    Observable<AutoRecycleParticle&>& OnRecycle() { return onRecycle; }

private:
    void OnFrame() override;

    Ref<ParticleSystem> particleSystem;
    /// If positive, the seconds after which it is cut off; it ends with its last particle anyway.
    float liveTime = -1;

    float currentTime = 0;
    bool isPlaying = false;
    Subject<AutoRecycleParticle&> onRecycle;
};

}  // namespace Orrikel::Vrom
