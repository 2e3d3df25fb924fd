/*
 * Declares the contact handlers together with the subjects that report their outcome; listeners
 * get each subject as an Observable and subscribe to that.
 */
#pragma once

#include "gameplay/hero/Vehicle.h"

namespace Orrikel::Vrom {

class DefaultVehicleControl;
class MeteorSlam;

/// What enemies, walls and the boss do to the hero's own ride.
class DefaultVehicleCollision : public VehicleCollision {
public:
    void Describe(Fields& fields) override;

    void OnCollideEnemy(Enemy& enemy) override;
    // Returns the same answer that it emits.
    bool OnEnterWall(Wall& wall) override;
    void OnExitWall(Wall& wall) override;
    // Only passes the result on: the state machine stops or launches the hero, and the view plays
    // the effects.
    void OnCollideBoss(bool success) override { onCollideBoss.Emit(success); }

    // Switches the collider's whole object, not just the component.
    void SetPlayerCollider(bool active) { playerCollider->object->SetActive(active); }

    /// Whether he breaks through.
    Observable<bool>& OnEnterWallAsObservable() { return onEnterWall; }
    // Emits once control is back and the new speed is set, so listeners read the final state.
    Observable<>& OnExitWallAsObservable() { return onExitWall; }
    /// Whether the boss fell.
    Observable<bool>& OnCollideBossAsObservable() { return onCollideBoss; }
    Observable<>& OnSpeedUpAsObservable() { return onSpeedUp; }
    Observable<>& OnBlastAsObservable() { return onBlast; }

private:
    Ref<DefaultVehicleControl> control;
    Ref<MeteorSlam> meteorSlam;
    Subject<bool> onEnterWall;
    Subject<> onExitWall;
    Subject<bool> onCollideBoss;
    Subject<> onSpeedUp;
    Subject<> onBlast;
};

}  // namespace Orrikel::Vrom
