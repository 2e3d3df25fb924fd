// A building is a stack of pieces that the hero's first touch sends flying. It takes nothing from his speed.
#pragma once

#include "core/framework/ComponentFSM.h"
#include "engine/physics/Body.h"
#include "gameplay/world/Entity.h"

namespace Orrikel::Vrom {

class Movement;
class TossRigidbody;

class Building : public Component, public IEntity, public IRecycleable {
public:
    Object& RootObject() override { return *object; }

    Observable<Movement&>& OnDamagedByPlayer() { return onDamagedByPlayer; }
    void BroadcastOnDamageByPlayer(Movement& playerMovement) { onDamagedByPlayer.Emit(playerMovement); }

private:
    Subject<Movement&> onDamagedByPlayer;
};

/// Its template's position is its place in the building.
class BuildingPiece : public Component, public IRecycleable {
public:
    void Describe(Fields& fields) override;
    Object& RootObject() override { return *object; }

    /// Holds it still, out of the simulation.
    void Initialize();
    void ActivatePiece(const Movement& playerMovement);

private:
    Ref<Body> rb;
    Ref<TossRigidbody> tossRigidBody;
};

class BuildingView : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayDeathAnim(const Movement& playerMovement);
    /// Returns the pieces that are still in place to the pool.
    void RecyclePieces();

private:
    void OnEnable() override;

    std::vector<Template> piecesTemplate;  ///< Back to front.
    std::string hitVFX;

    std::vector<Ref<BuildingPiece>> pieces;  ///< Those still in place.
};

/// Ready whenever it is enabled; dead from the first touch.
class BuildingFSM : public ComponentFSM {
public:
    void Describe(Fields& fields) override;

    Ref<Building> building;
    Ref<BuildingView> view;

private:
    void OnEnable() override;
};

}  // namespace Orrikel::Vrom
