// The hero always rides exactly one vehicle. Each is one object of four parts: a control, a collision part, a view
// and a state machine.
#pragma once

#include "core/framework/ComponentFSM.h"
#include "engine/Forward.h"
#include "engine/physics/Collider.h"
#include "gameplay/hero/Movement.h"
#include "gameplay/hero/VehicleConfig.h"

namespace Orrikel::Vrom {

class Enemy;
class Player;
class PlayerAnimation;
class Wall;

/// Movement and input.
class VehicleControl : public Component {
public:
    virtual void Construct(Player& rider);
    virtual void Deconstruct() { disposable.Dispose(); }
    virtual void Initialize() = 0;

    /// The hero's, which all his vehicles share.
    Vec2 Velocity() const { return movement->Velocity(); }
    void SetVelocity(Vec2 velocity) { movement->SetVelocity(velocity); }

    void BroadcastInputDown() { onInputDown.Emit(); }
    void BroadcastInputHold() { onInputHold.Emit(); }
    void BroadcastInputRelease() { onInputRelease.Emit(); }

    Observable<>& OnControlComplete() { return onComplete; }
    Observable<>& OnInputDownAsObservable() { return onInputDown; }
    Observable<>& OnInputHoldAsObservable() { return onInputHold; }
    Observable<>& OnInputReleaseAsObservable() { return onInputRelease; }

    Ref<Player> player;
    Ref<Movement> movement;

protected:
    /// Ends the ride. The hero is back on the default vehicle when this returns.
    void Complete() { onComplete.Emit(); }

    Bag disposable;  ///< Lasts for one ride.

private:
    Subject<> onComplete;
    Subject<> onInputDown;
    Subject<> onInputHold;
    Subject<> onInputRelease;
};

/// Hands the hero's contacts to the collision rules, and answers them. By default they do nothing to the ride.
class VehicleCollision : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Ref<Collider> heroCollider);
    virtual void Initialize();
    void Deconstruct() { disposable.Dispose(); }

    virtual void OnCollideEnemy(Enemy& /*enemy*/) {}
    /// Whether the hero breaks through.
    virtual bool OnEnterWall(Wall& /*wall*/) { return true; }
    virtual void OnExitWall(Wall& /*wall*/) {}
    virtual void OnCollideBoss(bool /*success*/) {}

protected:
    Ref<Collider> playerCollider;

private:
    Ref<Collider> vehicleCollider;
    Bag disposable;
};

/// What the ride looks and sounds like, and where the hero's picture sits.
class VehicleView : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Construct(Ref<PlayerAnimation> hero);
    virtual void Initialize() {}
    void Deconstruct() { UnSnap(); }

    /// Puts the hero's picture under `playerAnchor`, if there is one.
    void Snap();
    void UnSnap();

    Ref<PlayerAnimation> playerAnim;

protected:
    Ref<Skeleton> vehicleAnim;

private:
    void HangHeroUnder(Object& parent);

    Ref<Object> playerAnchor;
    Ref<Object> originalParent;
};

/// A vehicle's state machine.
class IVehicle {
public:
    virtual ~IVehicle() = default;
    virtual void Initialize(VehicleType previousVehicle) = 0;
};

/// The machine of a vehicle whose states work on a Control and a View.
template <class Control, class View>
class VehicleFSM : public ComponentFSM, public IVehicle {
public:
    using ComponentFSM::Initialize;
    void Describe(Fields& fields) override { fields.Add(NAMED(control, view)); }

    Ref<Control> control;
    Ref<View> view;
};

/// A state of such a machine.
template <class FSM>
class VehicleState : public StateOf<FSM> {
public:
    explicit VehicleState(FSM& machine) : StateOf<FSM>(machine), control(machine.control), view(machine.view) {}

protected:
    decltype(FSM::control) control;
    decltype(FSM::view) view;
};

class Vehicle : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(VehicleConfig request, Player& player);
    void Initialize(VehicleType previousVehicle);
    /// Also runs when the vehicle is disabled; a second time does nothing.
    void Deconstruct();

    Ref<VehicleControl> control;
    Ref<VehicleCollision> collision;
    Ref<VehicleView> view;
    VehicleConfig config;

private:
    void OnDisable() override { Deconstruct(); }

    Ref<ComponentFSM> vehicleFSM;
};

}  // namespace Orrikel::Vrom
