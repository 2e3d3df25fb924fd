#pragma once

#include "engine/scene/Component.h"

namespace Engine {

NAMED_ENUM(BodyType, Kinematic, Dynamic)

/// Moves its object at every physics step, and carries the colliders on it and below it.
/// A kinematic body goes at exactly the velocity it was given. A dynamic one falls, spins and bounces off solid
/// colliders, and slows or freezes with its object's Timeline.
class Body : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsSimulated() const { return simulated; }
    /// Off, the body stands still and its colliders meet nothing and forget their contacts.
    void SetSimulated(bool isSimulated);

    BodyType type = BodyType::Kinematic;
    Vec2 velocity{0, 0};        ///< World units per second.
    float angularVelocity = 0;  ///< Degrees per second.
    float gravityScale = 1;
    float mass = 1;

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void MoveAndBounce(float seconds);

    bool simulated = true;
    float bounciness = 0.4f;  ///< The share of its speed into a solid that it gets back.
    float friction = 0.3f;    ///< The share of its speed along a solid that one bounce takes.
    Vec2 lastMove{0, 0};
    float lastTurn = 0;
};

}  // namespace Engine
