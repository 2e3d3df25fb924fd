#pragma once

#include "core/framework/Orrikel.h"
#include "engine/Forward.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

class Booster;
class GameplayTracker;
class InputBroker;
class Movement;
class PlayerAnimation;
class PlayerCollision;
class PlayerJump;
class Spawner;
class TimeController;
class Underpants;
class VehicleController;

/// The hero: the hub of his components, handed to every part of the run that needs him.
class Player : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(InputBroker& inputBroker, Spawner& worldBuilder, TimeController& clocks, GameplayTracker& tracker);
    void Initialize(const Underpants& worn);

    bool isGrounded() const;

    Ref<Movement> movement;
    Ref<Skeleton> playerAnim;
    Ref<PlayerJump> jump;
    Ref<Collider> playerCollider;
    Ref<VehicleController> vehicleController;
    Ref<PlayerCollision> collision;
    Ref<Booster> booster;
    Ref<PlayerAnimation> playerAnimation;
    Ref<Spawner> spawner;
    Ref<TimeController> timeController;
    const Underpants* underpants = nullptr;  ///< The registry's, which outlives every run.
};

}  // namespace Orrikel::Vrom
