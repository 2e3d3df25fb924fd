/*
 * Moves an enemy from running to dead on its first damage event. Construct supplies the hero's
 * movement and enters the running state of the concrete machine. That state switches on the convoy
 * and the colliders and listens for the hit, whose result travels into the dead state and on to
 * the view.
 */
#include "gameplay/world/EnemyFSM.h"

#include "core/app/GameEvents.h"
#include "gameplay/hero/SpringMovement.h"
#include "gameplay/world/ConvoyMovement.h"
#include "gameplay/world/Enemy.h"
#include "gameplay/world/EnemyView.h"

namespace Orrikel::Vrom {
namespace {

class EnemyState_Dead : public StateOf<EnemyFSM> {
public:
    EnemyState_Dead(EnemyFSM& machine, EnemyDamageResult result) : StateOf(machine), result(result) {}

    void OnEnter() override {
        auto& enemy = *fsm->enemy;
        // The colliders go off before the effects, so the body cannot take or deal another hit as
        // it flies away.
        enemy.enemyCollider->Activate(false);
        enemy.view->PlayDeathAnimation(result);
        enemy.view->PlayDeathSFX();
        const bool isCarrier = enemy.object->name.find("Lootbox") != std::string::npos;
        // The name marks a carrier, but one that a wall destroys does not count as hit.
        if (isCarrier && result.source == DamageSource::Player) GameEvents::OnHitLootbox();
    }

private:
    EnemyDamageResult result;
};

/// Keeps pace with the hero until the first hit.
template <class Base>
class Running : public Base {
public:
    using Base::Base;

    void OnEnter() override {
        // Base is a template parameter, so its members need this-> to be found. The handler
        // captures the machine instead of this state, and so does not depend on the state being
        // replaced.
        const Ref<EnemyFSM> machine = this->fsm;
        machine->convoyMovement->Activate(true);
        machine->enemy->enemyCollider->Activate(true);
        this->whileActive += machine->enemy->OnDamage().Subscribe(
            [machine](EnemyDamageResult result) { machine->ChangeState<EnemyState_Dead>(result); });
    }

    // Without this the convoy would go on setting the horizontal speed of a dead enemy at each
    // physics step.
    void OnExit() override { this->fsm->convoyMovement->Activate(false); }
};

class DefaultEnemyState_Running : public Running<BaseDefaultEnemyState> {
public:
    using Running::Running;

    void OnEnter() override {
        Running::OnEnter();
        fsm->view->PlayRunAnim();
    }
};

class SpringBootsEnemyState_Running : public Running<BaseSpringBootsEnemyState> {
public:
    using Running::Running;

    void OnEnter() override {
        Running::OnEnter();
        fsm->springMovement->Initialize();
        whileActive += fsm->springMovement->OnJump().Subscribe([this] { fsm->view->PlayJumpAnim(); });
    }

    void OnExit() override {
        // Undoes OnEnter in reverse: the spring stops before the shared part lets go of the
        // convoy.
        fsm->springMovement->Deinitialize();
        Running::OnExit();
    }
};

}  // namespace

REGISTER_COMPONENT(DefaultEnemyFSM);
REGISTER_COMPONENT(SpringBootsEnemyFSM);

void EnemyFSM::Describe(Fields& fields) {
    fields.Add(NAMED(enemy, convoyMovement));
}

void EnemyFSM::Construct(Movement& playerMovement) {
    // The convoy needs its source first, since Initialize enters a state that activates it.
    convoyMovement->Construct(playerMovement);
    Initialize();
}

void DefaultEnemyFSM::Describe(Fields& fields) {
    EnemyFSM::Describe(fields);
    fields.Add(NAMED(view));
}

void DefaultEnemyFSM::Initialize() {
    ChangeState<DefaultEnemyState_Running>();
}

void SpringBootsEnemyFSM::Describe(Fields& fields) {
    EnemyFSM::Describe(fields);
    fields.Add(NAMED(view, springMovement));
}

void SpringBootsEnemyFSM::Initialize() {
    ChangeState<SpringBootsEnemyState_Running>();
}

}  // namespace Orrikel::Vrom
