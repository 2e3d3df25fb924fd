// An enemy's life: running from its spawn until the first hit, then dead until the recycler takes it.
#pragma once

#include "core/framework/ComponentFSM.h"

namespace Orrikel::Vrom {

class ConvoyMovement;
class Enemy;
class Movement;
class SpringMovement;

/// The two kinds of enemy differ only in their gait.
class EnemyFSM : public ComponentFSM {
public:
    void Describe(Fields& fields) override;

    /// Starts the enemy running ahead of that movement.
    void Construct(Movement& playerMovement);
    void Initialize() override;

    /// `whileRunning` is cleared when the enemy stops running.
    virtual void StartGait(Bag& whileRunning) = 0;
    virtual void StopGait() {}

    Ref<Enemy> enemy;
    Ref<ConvoyMovement> convoyMovement;

private:
    void OnDisable() override { ClearState(); }
};

/// Runs or flies in a straight line.
class DefaultEnemyFSM : public EnemyFSM {
public:
    void StartGait(Bag& whileRunning) override;
};

/// Bounces along on the boots that the hero can take from it.
class SpringBootsEnemyFSM : public EnemyFSM {
public:
    void Describe(Fields& fields) override;

    void StartGait(Bag& whileRunning) override;
    void StopGait() override;

private:
    Ref<SpringMovement> springMovement;
};

}  // namespace Orrikel::Vrom
