// The empress and her defender, at the end of a castle. The hero's speed is the damage; their hit points are part of
// the saved castle progress, so it adds up from run to run.
#pragma once

#include "core/framework/ComponentFSM.h"

namespace Orrikel::Vrom {

class BossView;
class Player;

class Boss : public Component {
public:
    void Construct(Player& player);

    float HP() const;
    void SetHP(float hitPoints);
    float PlayerSpeed() const;
    bool IsDefeated() const { return HP() <= 0; }
    void Damaged();
    /// True for the hit that defeats it.
    Observable<bool>& BroadcastOnBossDamaged() { return onBossDamaged; }

private:
    Ref<Player> player;
    Subject<bool> onBossDamaged;
};

/// Ready for hits until one defeats the boss; the defeat sequence then ends the run.
class BossFSM : public ComponentFSM {
public:
    void Describe(Fields& fields) override;

    Ref<Boss> boss;
    Ref<BossView> view;

private:
    void OnEnable() override;
};

}  // namespace Orrikel::Vrom
