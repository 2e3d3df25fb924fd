#pragma once

#include "core/framework/Orrikel.h"
#include "engine/time/Clock.h"

namespace Orrikel::Vrom {

class PlayerCollision;
class Underpants;

struct ExtraJumpConfig {
    void Describe(Fields& fields) { fields.Add(NAMED(charge)); }

    int charge = 0;
};

/// Unused: the underpants that he wears give these values.
struct PlayerJumpConfig {
    int baseCharge = 0;
    int pointsToRechargeJump = 0;
};

/// The hero's jump charges. They come back with time and with every enemy he hits.
class PlayerJump : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills the charges and starts the recharging. Only the first call counts.
    void Construct(const Underpants& worn, Ref<Timeline> time);

    void AddCharge(int amount);
    void UseCharge(int amount) { AddCharge(-amount); }
    /// Adds points towards the next charge. One call gives one charge at most, and points beyond it are lost.
    void Recharge(float amount);
    /// Grants the extra-jump booster's charges.
    void SetExtraCharge();
    void SetJumpRegen(bool active) { canRegen = active; }

    int baseCharge() const;
    float pointsToGainCharge() const;
    /// Points a second, on the gameplay clock.
    float chargeRegen() const;
    int MaxCharge() const { return baseCharge() + extraCharge.Value(); }
    bool isMaxCharge() const { return charge.Value() >= MaxCharge(); }
    /// How full the next charge is, from 0 to 1.
    float ChargePerc() const { return rechargePoints.Value() / pointsToGainCharge(); }

    ReactiveProperty<int> charge;
    ReactiveProperty<int> extraCharge;
    ReactiveProperty<float> rechargePoints;

private:
    Ref<PlayerCollision> playerCollision;
    ExtraJumpConfig boosterConfig;
    const Underpants* underpants = nullptr;
    bool isConstructed = false;
    bool canRegen = true;
};

}  // namespace Orrikel::Vrom
