/*
 * Keeps three ambient particle systems alive for the whole run and takes one-shot effects from a
 * pool when they are asked for by id. Construct creates the ambient instances, so it must come
 * before Initialize, which hangs them on the camera, and before any play or stop call. Initialize
 * also stores the hero, whom SpawnVFX needs for effects that travel with him.
 */
#include "gameplay/world/VFXManager.h"

#include "core/app/GameEvents.h"
#include "engine/base/Assets.h"
#include "engine/camera/CameraRig.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "gameplay/hero/Movement.h"
#include "gameplay/hero/Player.h"
#include "gameplay/world/AutoRecycleParticle.h"
#include "gameplay/world/ConvoyMovement.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(VFXManager);

void Read(const Data& data, VFXDatabase& database) {
    std::vector<std::string> vfxKeys;
    std::vector<Template> vfxValue;
    Fields fields(Assets::Load("DataAssets/" + data.String()));
    fields.Add(NAMED(vfxKeys, vfxValue));
    fields.RejectUnknown();
    // Stops at the shorter list, so three ids with two templates give two entries. When an id is
    // repeated, its later template wins.
    for (std::size_t i = 0; i < std::min(vfxKeys.size(), vfxValue.size()); ++i) {
        database.vfxDictionary[vfxKeys[i]] = vfxValue[i];
    }
}

void VFXManager::Describe(Fields& fields) {
    fields.Add(NAMED(leafParticle, windParticle, confettiParticle, vfxDatabase));
}

void VFXManager::Construct() {
    leafParticleInstance = &leafParticle.Instantiate().Require<ParticleSystem>();
    windParticleInstance = &windParticle.Instantiate().Require<ParticleSystem>();
    confettiParticleInstance = &confettiParticle.Instantiate().Require<ParticleSystem>();
}

void VFXManager::Initialize(CameraRig& camera, Player& hero) {
    player = &hero;
    for (const auto& ambient : {leafParticleInstance, windParticleInstance, confettiParticleInstance})
        ambient->object->SetParent(camera.object);
    whileEnabled += GameEvents::onPlayerBeyondTheWallE.Subscribe([this] { StopLeafVFX(); });
}

void VFXManager::SpawnVFX(const std::string& vfxID, Vec2 position) {
    const auto entry = vfxDatabase.vfxDictionary.find(vfxID);
    if (entry == vfxDatabase.vfxDictionary.end()) return;

    auto& spawned = Pool::Spawn(entry->second, position, entry->second.Rotation());
    auto& effect = spawned.Require<AutoRecycleParticle>();
    effect.Initialize();
    effect.whileEnabled += effect.OnRecycle().Subscribe([](AutoRecycleParticle& done) {
        // The convoy movement is switched off before the object goes back to the pool, so that it
        // does not go on following the hero from there.
        if (auto* convoy = done.object->Get<ConvoyMovement>()) convoy->Activate(false);
        Pool::Recycle(*done.object);
    });
    // Construct hands over the hero's movement before Activate starts the following. Effects
    // without the component stay where they were spawned.
    if (auto* convoy = spawned.Get<ConvoyMovement>()) {
        convoy->Construct(*player->movement);
        convoy->Activate(true);
    }
}

void VFXManager::PlayWindVFX() {
    windParticleInstance->Play();
}

void VFXManager::StopWindVFX() {
    windParticleInstance->Stop();
}

void VFXManager::PlayConfettiVFX() {
    confettiParticleInstance->Play();
}

void VFXManager::StopLeafVFX() {
    leafParticleInstance->Stop();
}

}  // namespace Orrikel::Vrom
