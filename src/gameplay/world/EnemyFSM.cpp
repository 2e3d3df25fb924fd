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
        enemy.enemyCollider->Activate(false);
        enemy.view->PlayDeathAnimation(result);
        enemy.view->PlayDeathSFX();
        const bool isCarrier = enemy.object->name.find("Lootbox") != std::string::npos;
        if (isCarrier && result.source == DamageSource::Player) GameEvents::OnHitLootbox();
    }

private:
    EnemyDamageResult result;
};

class EnemyState_Running : public StateOf<EnemyFSM> {
public:
    using StateOf::StateOf;

    void OnEnter() override {
        fsm->convoyMovement->Activate(true);
        fsm->enemy->enemyCollider->Activate(true);
        whileActive += fsm->enemy->OnDamage().Subscribe(
            [this](EnemyDamageResult result) { fsm->ChangeState<EnemyState_Dead>(result); });
        fsm->StartGait(whileActive);
    }

    void OnExit() override {
        fsm->StopGait();
        fsm->convoyMovement->Activate(false);
    }
};

}  // namespace

REGISTER_COMPONENT(DefaultEnemyFSM);
REGISTER_COMPONENT(SpringBootsEnemyFSM);

void EnemyFSM::Describe(Fields& fields) {
    fields.Add(NAMED(enemy, convoyMovement));
}

void EnemyFSM::Construct(Movement& playerMovement) {
    convoyMovement->Construct(playerMovement);
    Initialize();
}

void EnemyFSM::Initialize() {
    ChangeState<EnemyState_Running>();
}

void DefaultEnemyFSM::StartGait(Bag&) {
    object->Require<DefaultEnemyView>().PlayRunAnim();
}

void SpringBootsEnemyFSM::Describe(Fields& fields) {
    EnemyFSM::Describe(fields);
    fields.Add(NAMED(springMovement));
}

void SpringBootsEnemyFSM::StartGait(Bag& whileRunning) {
    springMovement->Initialize();
    whileRunning +=
        springMovement->OnJump().Subscribe([this] { object->Require<SpringBootsEnemyView>().PlayJumpAnim(); });
}

void SpringBootsEnemyFSM::StopGait() {
    springMovement->Deinitialize();
}

}  // namespace Orrikel::Vrom
