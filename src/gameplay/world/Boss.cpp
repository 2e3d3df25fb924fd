/*
 * Carries a boss from hit to defeat. Damaged takes the hero's horizontal speed off the health and
 * emits whether the boss is defeated; the Ready state hears it and moves to Damaged or Dead. Dead
 * plays the ending and then raises game over. The health is the Blackboard's, and the run's
 * tracker reads it there when it settles.
 */
#include "gameplay/world/Boss.h"

#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "engine/time/Clock.h"
#include "gameplay/hero/Movement.h"
#include "gameplay/hero/Player.h"
#include "gameplay/run/CameraController.h"
#include "gameplay/run/TimeController.h"
#include "gameplay/world/BossView.h"

namespace Orrikel::Vrom {
namespace {

using BaseBossState = StateOf<BossFSM>;

// The only state that listens for damage, so a further hit in Dead starts no second ending.
class BossState_Ready : public BaseBossState {
public:
    using StateOf::StateOf;

    void OnEnter() override;
};

/// Passes at once: the reaction plays on while the boss waits for the next hit.
class BossState_Damaged : public BaseBossState {
public:
    using StateOf::StateOf;

    void OnEnter() override {
        fsm->view->PlayDamagedAnimation();
        fsm->ChangeState<BossState_Ready>();
    }
};

class BossState_Dead : public BaseBossState {
public:
    using StateOf::StateOf;

    void OnEnter() override {
        GameEvents::OnDefeatBoss(Blackboard::GameplayProgress().ActiveCastle().ID());
        auto& view = *fsm->view;
        const auto clipEvent = view.PlayDefeatedAnim();
        CameraController::Instance().ShiftCamera(*view.fallAnchor, 1.4f, view.carryAnchor.Get());
        StartRoutine(Ending(&view, TimeController::Instance().movementTimeline));
        whileActive += clipEvent->OnEvent().Subscribe([this](const std::string& name) {
            if (name != "changeAnchor") return;
            whileActive.Clear();
            fsm->view->SnapEmpressToFallAnchor();
        });
    }

private:
    // Static, with references of its own, so it does not touch the state while it waits. If the
    // three animations take 1, 2 and 3 seconds, the waits are 2.5, 2, 0.5 and 4, and game over
    // comes after 9.
    static Routine Ending(Ref<BossView> view, Ref<Timeline> timeline) {
        co_await timeline->Wait(view->PlayDefenderDeadAnim()->AnimationEnd() + 1.5f);
        co_await timeline->Wait(view->PlayEmpressHitAnim()->AnimationEnd());
        co_await timeline->Wait(0.5f);
        co_await timeline->Wait(view->PlayEmpressRunAwayAnim()->AnimationEnd() + 1.0f);
        GameEvents::OnGameOver();
    }
};

// Defined down here because it needs the other two states as complete types.
void BossState_Ready::OnEnter() {
    whileActive += fsm->boss->BroadcastOnBossDamaged().Subscribe([this](bool isDefeated) {
        isDefeated ? fsm->ChangeState<BossState_Dead>() : fsm->ChangeState<BossState_Damaged>();
    });
}

}  // namespace

REGISTER_COMPONENT(Boss);
REGISTER_COMPONENT(BossFSM);

void Boss::Construct(Player& hero) {
    player = &hero;
}

float Boss::HP() const {
    return Blackboard::GameplayProgress().bossHealth.Value();
}

void Boss::SetHP(float hitPoints) {
    Blackboard::GameplayProgress().bossHealth.Set(hitPoints);
}

float Boss::PlayerSpeed() const {
    return player->movement->Velocity().x;
}

void Boss::Damaged() {
    // A health of 80 hit at speed 30 is left at 50. It is stored before the emit, so listeners
    // find the new value.
    SetHP(HP() - PlayerSpeed());
    onBossDamaged.Emit(IsDefeated());
}

void BossFSM::Describe(Fields& fields) {
    fields.Add(NAMED(boss, view));
}

void BossFSM::OnEnable() {
    ChangeState<BossState_Ready>();
}

}  // namespace Orrikel::Vrom
