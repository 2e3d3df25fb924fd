/*
 * Shows what the state machine decides: the gait while running, then the toss, effects and sounds
 * of death. Construct supplies both movements, and the death animation picks one of them as the
 * cause of the toss. A flag set by the toss makes the frame update watch for the fall through the
 * ground and is cleared once that is handled.
 */
#include "gameplay/world/EnemyView.h"

#include "core/app/AudioPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Random.h"
#include "engine/scene/Pool.h"
#include "gameplay/hero/Movement.h"
#include "gameplay/run/CameraController.h"
#include "gameplay/world/Enemy.h"
#include "gameplay/world/EntityParents.h"
#include "gameplay/world/TossRigidbody.h"
#include "gameplay/world/VFXManager.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(DefaultEnemyView);
REGISTER_COMPONENT(SpringBootsEnemyView);

void BaseEnemyView::Describe(Fields& fields) {
    fields.Add(NAMED(tossRigidbody, skeletonAnim, hitShake, hitVFX, minTossSqrMagnitude, maxTossSqrMagnitude));
    fields.Add(NAMED(sinkHeight, sunkOrder));
}

void BaseEnemyView::Construct(Movement& own, Movement& heros) {
    movement = &own;
    playerMovement = &heros;
    // A pooled enemy may have been recycled in mid-flight, before the frame update cleared the
    // flag.
    isTossed = false;
}

// Waits for a downward speed as well as the height, so an enemy tossed up from near the ground
// stays in front until it falls.
void BaseEnemyView::OnFrame() {
    // The ground's surface is the line y = 0 of the world, wherever the course goes.
    if (!isTossed || movement->rb->velocity.y >= 0 || object->WorldPosition().y > sinkHeight) return;
    skeletonAnim->order = sunkOrder;
    isTossed = false;
}

void BaseEnemyView::PlayDeathAnimation(const EnemyDamageResult& result) {
    const bool isByPlayer = result.source == DamageSource::Player;
    // When the hero takes the vehicle the figure just vanishes: it is not tossed, but the shake,
    // effect and debris below still follow.
    if (result.isCaptured) {
        skeletonAnim->object->SetActive(false);
    } else {
        PlayDeathAnim();
        // A hit by the hero throws the enemy with his velocity, and one by a wall with the enemy's
        // own.
        tossRigidbody->Activate(TossVelocity(isByPlayer ? *playerMovement : *movement));
        isTossed = true;
    }
    if (!isByPlayer) return;
    CameraController::Instance().Shake(hitShake);
    VFXManager::Instance().SpawnVFX(hitVFX, result.position);
    SpawnDebris();
}

void BaseEnemyView::PlayDeathAnim() {
    skeletonAnim->SetAnimation(0, "death", false);
}

void BaseEnemyView::PlayDeathSFX() {
    const auto isA = [this](const char* kind) { return object->name.find(kind) != std::string::npos; };
    // The first match wins, so a name with both "Bomb" and "Soldier" gets only the bomb sound. A
    // name with none of the three is silent.
    if (isA("Bomb")) {
        AudioPlayer::Instance().PlaySFX(SfxGame::bomb);
    } else if (isA("Normal")) {
        AudioPlayer::Instance().PlaySFX(SfxGame::hit);
        AudioPlayer::Instance().PlaySFX(SfxGame::enemyHit);
    } else if (isA("Soldier")) {
        AudioPlayer::Instance().PlaySFX(SfxGame::metalHit);
    }
}

Vec2 BaseEnemyView::TossVelocity(const Movement& cause) const {
    const Vec2 velocity = cause.Velocity();
    const float speed = glm::length(velocity);
    // Keeps the direction and clamps the length. With limits of 8 and 25, (30, 40) has length 50
    // and becomes (15, 20), while (3, 4) has length 5 and becomes (4.8, 6.4). A zero velocity has
    // no direction and would divide by zero, so it is returned as it is.
    return speed > 0 ? velocity * (Clamp(speed, minTossSqrMagnitude, maxTossSqrMagnitude) / speed) : velocity;
}

void BaseEnemyView::SpawnDebris() {
    // The object's name is part of the path, so renaming an enemy needs a debris template of the
    // same name.
    auto& debris = Pool::Spawn(Template("EnemyDebris/" + object->name), object->WorldPosition());
    EntityParents::Parent(debris, "EnemyDebris");
    debris.Require<TossRigidbody>().Activate(playerMovement->Velocity());
}

void DefaultEnemyView::PlayRunAnim() {
    const auto entry = skeletonAnim->SetAnimation(0, "default", true);
    entry->SetTrackTime(Random::Cosmetic(0, entry->AnimationEnd()));
}

void SpringBootsEnemyView::PlayJumpAnim() {
    skeletonAnim->SetAnimation(0, "jumping", false);
    // Queued behind the jump, so the loop resumes when that ends; the next jump replaces both.
    skeletonAnim->AddAnimation(0, "default", true);
}

}  // namespace Orrikel::Vrom
