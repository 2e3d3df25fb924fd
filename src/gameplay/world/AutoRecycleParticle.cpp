/*
 * Counts an effect's playing time in real or scaled time, as its particle system does, and ends it
 * at its live time or with its last particle, whichever comes first.
 */
#include "gameplay/world/AutoRecycleParticle.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/time/Time.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(AutoRecycleParticle);

void AutoRecycleParticle::Describe(Fields& fields) {
    fields.Add(NAMED(particleSystem, liveTime));
}

void AutoRecycleParticle::Initialize() {
    particleSystem->Play();
    currentTime = 0;
    isPlaying = true;
}

void AutoRecycleParticle::OnFrame() {
    if (!isPlaying) return;
    currentTime += particleSystem->unscaledTime ? Time::RealDelta() : Time::Delta();
    const bool isCutOff = liveTime > 0 && currentTime >= liveTime;
    if (!isCutOff && particleSystem->IsAlive()) return;
    // Cleared before the emit, so that a subscriber may call Initialize again at once.
    isPlaying = false;
    particleSystem->StopAndClear();
    onRecycle.Emit(*this);
}

}  // namespace Orrikel::Vrom
