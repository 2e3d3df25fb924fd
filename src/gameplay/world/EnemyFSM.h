// An enemy's life: running from its spawn until the first hit, then dead until the recycler takes it.
#pragma once

#include "core/framework/ComponentFSM.h"

namespace Orrikel::Vrom {

class ConvoyMovement;
class DefaultEnemyView;
class Enemy;
class Movement;
class SpringBootsEnemyView;
class SpringMovement;

class IEnemyFSM {
public:
    virtual ~IEnemyFSM() = default;
    /// Starts the enemy running ahead of that movement.
    virtual void Construct(Movement& playerMovement) = 0;
};

/// What the two kinds of enemy share; they differ only in their gait.
class EnemyFSM : public ComponentFSM, public IEnemyFSM {
public:
    void Describe(Fields& fields) override;

    void Construct(Movement& playerMovement) override;

    Ref<Enemy> enemy;
    Ref<ConvoyMovement> convoyMovement;

private:
    void OnDisable() override { ClearState(); }
};

/// Runs or flies in a straight line.
class DefaultEnemyFSM : public EnemyFSM {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    Ref<DefaultEnemyView> view;
};

/// Bounces along on the boots that the hero can take from it.
class SpringBootsEnemyFSM : public EnemyFSM {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    Ref<SpringBootsEnemyView> view;
    Ref<SpringMovement> springMovement;
};

using BaseDefaultEnemyState = StateOf<DefaultEnemyFSM>;
using BaseSpringBootsEnemyState = StateOf<SpringBootsEnemyFSM>;

/// Does nothing, and nothing leads to it.
class DefaultEnemyState_None : public BaseDefaultEnemyState {
public:
    using StateOf::StateOf;
};

}  // namespace Orrikel::Vrom
