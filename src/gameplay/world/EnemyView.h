// How an enemy looks and sounds. Its object's name picks its debris and its death sound.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/camera/CameraExtensions.h"

namespace Engine {
class Skeleton;
}

namespace Orrikel::Vrom {

class Movement;
class TossRigidbody;
struct EnemyDamageResult;

class BaseEnemyView : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Movement& movement, Movement& playerMovement);
    void PlayDeathAnimation(const EnemyDamageResult& result);
    /// The pose alone.
    void PlayDeathAnim();
    void PlayDeathSFX();

protected:
    Ref<Skeleton> skeletonAnim;

private:
    /// A tossed enemy falls through the ground, and is drawn behind it from the moment it starts to.
    void OnFrame() override;
    Vec2 TossVelocity(const Movement& cause) const;
    void SpawnDebris();

    Ref<TossRigidbody> tossRigidbody;
    std::optional<ShakePreset> hitShake;
    std::string hitVFX;
    // The impact that tosses the enemy is held between these speeds; despite the names, they are not squared.
    float minTossSqrMagnitude = 8;
    float maxTossSqrMagnitude = 25;
    float sinkHeight = 0;  ///< Units above the ground line at which a falling enemy goes behind the ground.
    int sunkOrder = 0;     ///< The skeleton's order from then on: behind the soil, its tufts and what stands on it.
    bool isTossed = false;

    Ref<Movement> movement;
    Ref<Movement> playerMovement;
};

class DefaultEnemyView : public BaseEnemyView {
public:
    /// From a random point of the cycle, so that a crowd is not in step.
    void PlayRunAnim();
};

class SpringBootsEnemyView : public BaseEnemyView {
public:
    void PlayJumpAnim();
    void PlayVehicleTakenAnim() { PlayDeathAnim(); }
};

}  // namespace Orrikel::Vrom
