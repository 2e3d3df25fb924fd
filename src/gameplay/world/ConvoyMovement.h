// Carries an object along with the hero, a little slower than he goes, so that he catches it.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

class Movement;

class ConvoyMovement : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Movement& source);
    void Activate(bool isActive);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Movement> movement;
    // In world units a second.
    float minRandomSpeedOffset = 0;
    float maxRandomSpeedOffset = 0;
    float minimumXVelocity = 0;

    Ref<Movement> source;
    float randomSpeedOffset = 0;  ///< Drawn once, so a pooled object keeps its pace.
    bool isActive = false;
};

}  // namespace Orrikel::Vrom
