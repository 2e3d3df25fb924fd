// The particle effects of a run: pooled one-shot effects by id, and three ambient ones that hang on the camera.
#pragma once

#include "core/framework/ComponentSingleton.h"
#include "engine/scene/Template.h"

namespace Engine {
class CameraRig;
class ParticleSystem;
}  // namespace Engine

namespace Orrikel::Vrom {

class Player;

/// Effect templates by id. Its asset holds the ids and the templates as two lists, in the same order.
struct VFXDatabase {
    std::map<std::string, Template> vfxDictionary;
};

/// From the asset's path under DataAssets/.
void Read(const Data& data, VFXDatabase& database);

class VFXManager : public ComponentSingleton<VFXManager> {
public:
    void Describe(Fields& fields) override;

    void Construct();
    void Initialize(CameraRig& camera, Player& player);

    /// An id that the database lacks does nothing. An effect that has a ConvoyMovement travels along with the hero.
    void SpawnVFX(const std::string& vfxID, Vec2 position);

    void PlayWindVFX();
    void StopWindVFX();
    void PlayConfettiVFX();
    void StopLeafVFX();

private:
    /// Each one's position is its offset from the camera.
    Template leafParticle, windParticle, confettiParticle;
    VFXDatabase vfxDatabase;

    Ref<Player> player;
    Ref<ParticleSystem> leafParticleInstance, windParticleInstance, confettiParticleInstance;
};

}  // namespace Orrikel::Vrom
