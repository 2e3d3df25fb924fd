#include "gameplay/hero/PlayerJump.h"

#include "core/progression/Underpants.h"
#include "engine/time/Time.h"
#include "gameplay/hero/PlayerCollision.h"
#include "gameplay/world/Enemy.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(PlayerJump);

void PlayerJump::Describe(Fields& fields) {
    fields.Add(NAMED(playerCollision, boosterConfig));
}

void PlayerJump::Construct(const Underpants& worn, Ref<Timeline> time) {
    if (underpants) return;
    underpants = &worn;
    AddCharge(BaseCharge());
    whileEnabled += playerCollision->OnCollideEnemy().Subscribe([this](Enemy& enemy) {
        if (!IsMaxCharge()) Recharge(float(enemy.config.rechargePoint));
    });
    whileEnabled += EveryFrame().Subscribe([this, time] {
        if (canRegen) Recharge(underpants->jumpChargeRegen() * time->DeltaTime());
    });
}

void PlayerJump::AddCharge(int amount) {
    charge.Set(std::clamp(charge.Value() + amount, 0, MaxCharge()));
}

void PlayerJump::Recharge(float amount) {
    if (IsMaxCharge()) return rechargePoints.Set(0);
    rechargePoints.Set(rechargePoints.Value() + amount);
    if (rechargePoints.Value() < underpants->jumpChargePoints()) return;
    rechargePoints.Set(0);
    AddCharge(1);
}

void PlayerJump::SetExtraCharge() {
    extraCharge.Set(boosterConfig.charge);
    AddCharge(extraCharge.Value());
}

int PlayerJump::BaseCharge() const {
    return underpants->jumpCharge();
}

float PlayerJump::ChargePerc() const {
    return rechargePoints.Value() / underpants->jumpChargePoints();
}

}  // namespace Orrikel::Vrom
