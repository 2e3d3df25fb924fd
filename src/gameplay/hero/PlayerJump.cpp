/*
 * Keeps the number of jump charges between 0 and MaxCharge() and turns points into charges. Points
 * from enemy hits and from passing time both go through Recharge(). Limits and rates are read from
 * the worn underpants at each use, so Construct() must come before the other calls.
 */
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
    // A second run would subscribe again and double the points from hits and time.
    if (std::exchange(isConstructed, true)) return;
    underpants = &worn;
    AddCharge(baseCharge());
    whileEnabled += playerCollision->OnCollideEnemy().Subscribe([this](Enemy& enemy) {
        if (!isMaxCharge()) Recharge(float(enemy.config.rechargePoint));
    });
    whileEnabled += EveryFrame().Subscribe([this, time] {
        // The flag stops only the points from time; enemy hits still count.
        if (canRegen) Recharge(chargeRegen() * time->DeltaTime());
    });
}

void PlayerJump::AddCharge(int amount) {
    charge.Set(std::clamp(charge.Value() + amount, 0, MaxCharge()));
}

void PlayerJump::Recharge(float amount) {
    if (isMaxCharge()) return rechargePoints.Set(0);
    rechargePoints.Set(rechargePoints.Value() + amount);
    if (rechargePoints.Value() < pointsToGainCharge()) return;
    // With 10 points needed, 8 + 5 gives one charge and leaves 0, not 3.
    rechargePoints.Set(0);
    AddCharge(1);
}

void PlayerJump::SetExtraCharge() {
    // Raises MaxCharge() first, or the clamp in AddCharge() would cut the grant. With a base of 2
    // and a booster of 3, a hero at 2 goes to 5.
    extraCharge.Set(boosterConfig.charge);
    AddCharge(extraCharge.Value());
}

int PlayerJump::baseCharge() const {
    return underpants->jumpCharge();
}

float PlayerJump::pointsToGainCharge() const {
    return underpants->jumpChargePoints();
}

float PlayerJump::chargeRegen() const {
    return underpants->jumpChargeRegen();
}

}  // namespace Orrikel::Vrom
