/*
 * Wires the hero's components to the run in two steps. Construct hands in the shared services, and
 * Initialize then starts the vehicles, booster and animation with the worn underpants. Construct
 * has to come first, because the animation's Initialize may subscribe to the tracker set there.
 */
#include "gameplay/hero/Player.h"

#include "engine/animation/Skeleton.h"
#include "gameplay/hero/Booster.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/PlayerAnimation.h"
#include "gameplay/hero/PlayerCollision.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/VehicleController.h"
#include "gameplay/run/GameplayTracker.h"
#include "gameplay/run/TimeController.h"
#include "gameplay/world/Spawner.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(Player);

void Player::Describe(Fields& fields) {
    fields.Add(
        NAMED(movement, playerAnim, jump, playerCollider, vehicleController, collision, booster, playerAnimation));
}

void Player::Construct(InputBroker& inputBroker, Spawner& worldBuilder, TimeController& clocks,
                       GameplayTracker& tracker) {
    spawner = &worldBuilder;
    timeController = &clocks;
    playerAnimation->tracker = &tracker;
    vehicleController->Construct(&inputBroker);
}

void Player::Initialize(const Underpants& worn) {
    // Set before the components start, as the launcher reads the throw power through this pointer.
    underpants = &worn;
    vehicleController->Initialize();
    booster->Initialize();
    playerAnimation->Initialize(worn);
}

// Asks the default vehicle's control, whichever vehicle he is on.
bool Player::isGrounded() const {
    return vehicleController->defaultVehicleControl->isGrounded.Value();
}

}  // namespace Orrikel::Vrom
