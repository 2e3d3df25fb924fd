/*
 * Plays the hero's skeleton animations and moves his object on top of them. Set and Add choose the
 * poses, while OnFrame applies spin and hops from his horizontal speed on the "movement" clock.
 * `isRotating` and `isBouncing` switch those two motions on, and the reset methods end them.
 */
#include "gameplay/hero/PlayerAnimation.h"

#include "core/app/Blackboard.h"
#include "core/framework/SkeletonAnimationUtility.h"
#include "engine/base/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "gameplay/hero/Movement.h"
#include "gameplay/run/GameplayTracker.h"
#include "gameplay/run/TimeController.h"
#include "gameplay/world/VFXManager.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(PlayerAnimation);

void PlayerAnimation::Describe(Fields& fields) {
    fields.Add(NAMED(skeletonAnim, movement, bounceThreshold, minimumBounceHeight, maximumBounceHeight, smokeTrail,
                     thornParticle, beatBestDistance));
}

void PlayerAnimation::Initialize(const Underpants& underpants) {
    movementClock = Clock::Find("movement");
    if (!Blackboard::GameplayProgress().HasStormCastle()) {
        whileEnabled += tracker->beatBestDistance.When(true, [this] { Celebrate(); });
    }
    skeletonAnim->SetSkin(underpants.skeletonSkin());
}

void PlayerAnimation::Set(PlayerAnimationName name, bool isLooping, bool doReset) {
    using enum PlayerAnimationName;
    SetSmoke(false);
    // The reset also ends hopping, so EnableBouncing has to be called after such a Set. Without a
    // reset, a spin already under way carries on into the new pose.
    if (doReset) {
        ResetRotation();
        ResetPosition();
    }
    // Looks at the outgoing pose, so it must come before SetAnimation replaces it. The thorns thus
    // burst when he leaves the thorn pose, and an empty track is skipped.
    if (const auto pose = skeletonAnim->Current(0); pose && pose->Name() == NameOf(flying_thorn)) thornParticle->Play();
    SkeletonAnimationUtility::SetAnimation(*skeletonAnim, NameOf(name), isLooping);
    if (name == rolling || name == flying_thorn) {
        rotationMult = name == rolling ? 1 : 0.5f;
        isRotating = true;
    }
}

void PlayerAnimation::Add(PlayerAnimationName name, bool isLooping) {
    SkeletonAnimationUtility::AddAnimation(*skeletonAnim, NameOf(name), isLooping, 0);
}

void PlayerAnimation::SetSmoke(bool play) {
    play ? smokeTrail->Play() : smokeTrail->Stop();
}

void PlayerAnimation::ResetRotation() {
    isRotating = false;
    object->rotation = 0;
}

void PlayerAnimation::ResetPosition() {
    offset = 0;
    object->position = {0, 0};
    // Left on, this would start a new hop on the next frame.
    isBouncing = false;
}

void PlayerAnimation::OnFrame() {
    // Until Initialize has found the clock there is nothing to measure time with.
    if (!movementClock) return;
    const float speed = movement->Velocity().x;
    const float seconds = movementClock->DeltaTime();
    // He turns like a wheel of radius 1.
    if (isRotating)
        object->rotation = std::fmod(object->rotation - speed * rotationMult * seconds / RadiansPerDegree, 360.0f);
    if (isBouncing) Hop(speed, seconds);
}

// Moves him by the current upward speed, then lets gravity reduce it. From 3 with gravity -10 and
// steps of 0.1 s, he rises 0.3, then 0.2, then 0.1, and falls back. Height is held at 0 on
// landing, and the next frame draws a new speed.
void PlayerAnimation::Hop(float speed, float seconds) {
    float& height = object->position.y;
    if (height <= 0) {
        // Checked only on the ground, so a hop already in the air is finished even if he slows
        // down.
        if (speed < bounceThreshold) return;
        offset = Random::Cosmetic(minimumBounceHeight, maximumBounceHeight);
    }
    height = std::max(0.0f, height + offset * seconds);
    offset += Physics::Gravity().y * seconds;
}

void PlayerAnimation::Celebrate() {
    TimeController::SlowMotion(0, 1, 0.3f);
    VFXManager::Instance().SpawnVFX(beatBestDistance, object->WorldPosition());
    VFXManager::Instance().PlayConfettiVFX();
}

}  // namespace Orrikel::Vrom
