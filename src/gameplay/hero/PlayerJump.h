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

    int BaseCharge() const;
    int MaxCharge() const { return BaseCharge() + extraCharge.Value(); }
    bool IsMaxCharge() const { return charge.Value() >= MaxCharge(); }
    /// How full the next charge is, from 0 to 1.
    float ChargePerc() const;

    ReactiveProperty<int> charge;
    ReactiveProperty<int> extraCharge;
    ReactiveProperty<float> rechargePoints;

private:
    Ref<PlayerCollision> playerCollision;
    ExtraJumpConfig boosterConfig;
    const Underpants* underpants = nullptr;
    bool canRegen = true;
};

}  // namespace Orrikel::Vrom
