/*
 * Takes a building from intact to broken and back through the pool. Enabling fills the view with
 * pooled pieces, the ready state waits for a touch, and the dead state throws the pieces. The
 * view's list of pieces is the record of what still stands: throwing and recycling both empty it.
 */
#include "gameplay/world/Building.h"

#include "engine/scene/Pool.h"
#include "gameplay/hero/Movement.h"
#include "gameplay/world/EntityParents.h"
#include "gameplay/world/TossRigidbody.h"
#include "gameplay/world/VFXManager.h"

namespace Orrikel::Vrom {
namespace {

using BaseBuildingState = StateOf<BuildingFSM>;

class BuildingState_Dead : public BaseBuildingState {
public:
    BuildingState_Dead(BuildingFSM& machine, Movement& playerMovement)
        : StateOf(machine), playerMovement(&playerMovement) {}

    void OnEnter() override { fsm->view->PlayDeathAnim(*playerMovement); }

private:
    Ref<Movement> playerMovement;
};

class BuildingState_Ready : public BaseBuildingState {
public:
    using StateOf::StateOf;

    void OnEnter() override {
        // The subscription belongs to this state, so a touch after the change to dead finds no
        // listener here.
        whileActive += fsm->building->OnDamagedByPlayer().Subscribe(
            [this](Movement& playerMovement) { fsm->ChangeState<BuildingState_Dead>(playerMovement); });
    }
};

}  // namespace

REGISTER_COMPONENT(Building);
REGISTER_COMPONENT(BuildingPiece);
REGISTER_COMPONENT(BuildingView);
REGISTER_COMPONENT(BuildingFSM);

void BuildingPiece::Describe(Fields& fields) {
    fields.Add(NAMED(rb, tossRigidBody));
}

void BuildingPiece::Initialize() {
    // A pooled piece can still have the motion of its last flight, so both speeds are cleared too.
    rb->SetSimulated(false);
    rb->velocity = {0, 0};
    rb->angularVelocity = 0;
}

void BuildingPiece::ActivatePiece(const Movement& playerMovement) {
    tossRigidBody->Activate(playerMovement.Velocity());
}

void BuildingView::Describe(Fields& fields) {
    fields.Add(NAMED(piecesTemplate, hitVFX));
}

void BuildingView::PlayDeathAnim(const Movement& playerMovement) {
    // Works from the front piece to the back one. With A, B and C listed back to front, C moves
    // first, then B goes before it and A before B, so the siblings end up as A, B, C again.
    for (; !pieces.empty(); pieces.pop_back()) {
        const auto piece = pieces.back();
        piece->ActivatePiece(playerMovement);
        EntityParents::Parent(*piece->object, "BuildingPieces");
        piece->object->SetAsFirstSibling();  // Behind the pieces that were in front of it.
        VFXManager::Instance().SpawnVFX(hitVFX, playerMovement.object->WorldPosition());
    }
}

void BuildingView::RecyclePieces() {
    // The list is emptied before the first piece goes back, so nothing that runs during recycling
    // can find a piece there that the pool already owns. Thrown pieces have left the list and are
    // not touched.
    for (const auto& piece : std::exchange(pieces, {})) Pool::Recycle(*piece->object);
}

void BuildingView::OnEnable() {
    // A building that was recycled unbroken comes back with its pieces.
    if (!pieces.empty()) return;
    for (const auto& source : piecesTemplate) {
        auto& piece = Pool::Spawn(source).Require<BuildingPiece>();
        piece.object->SetParent(object);
        piece.Initialize();
        pieces.push_back(&piece);
    }
}

void BuildingFSM::Describe(Fields& fields) {
    fields.Add(NAMED(building, view));
}

void BuildingFSM::OnEnable() {
    ChangeState<BuildingState_Ready>();
}

}  // namespace Orrikel::Vrom
