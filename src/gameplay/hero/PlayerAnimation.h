#pragma once

#include "core/framework/Orrikel.h"
#include "engine/Forward.h"
#include "engine/time/Clock.h"

namespace Orrikel::Vrom {

class GameplayTracker;
class Movement;
class Underpants;

/// The names of the hero's animations.
NAMED_ENUM(PlayerAnimationName, None, breakWall, death, death_loop, death_wall, flying, flying_thorn, idle,
           launching_loop, launching_start, rolling, springBoots_default, springBoots_jumping,
           springBoots_jumping_action)

/// Drives the hero's skeleton, and adds what it cannot show alone: his spin, his hops, his smoke and his thorns.
class PlayerAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const Underpants& underpants);

    /// With `doReset`, he is first put upright and stops spinning and hopping.
    void Set(PlayerAnimationName name, bool isLooping, bool doReset);
    void Add(PlayerAnimationName name, bool isLooping);
    void SetSmoke(bool play);
    void EnableBouncing() { isBouncing = true; }
    void ResetRotation();
    void ResetPosition();

    Ref<Skeleton> skeletonAnim;
    Ref<GameplayTracker> tracker;

private:
    void OnFrame() override;

    void Hop(float speed, float seconds);
    void Celebrate();

    Ref<Movement> movement;
    float bounceThreshold = 0;      ///< No hop starts below this horizontal speed.
    float minimumBounceHeight = 0;  ///< With the next, the range of a hop's upward speed.
    float maximumBounceHeight = 0;
    Ref<ParticleSystem> smokeTrail;
    Ref<ParticleSystem> thornParticle;
    std::string beatBestDistance;  ///< An effect id.

    Ref<Clock> movementClock;
    float rotationMult = 0;
    float offset = 0;  ///< The hop's vertical speed.
    bool isRotating = false;
    bool isBouncing = false;
};

}  // namespace Orrikel::Vrom
