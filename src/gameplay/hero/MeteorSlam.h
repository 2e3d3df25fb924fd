#pragma once

#include "core/framework/Orrikel.h"
#include "engine/physics/Collider.h"

namespace Orrikel::Vrom {

class DefaultVehicleControl;

/// A fast fall readies it; the landing then hits every enemy nearby.
class MeteorSlam : public Component {
public:
    void Describe(Fields& fields) override;

    void Reset() { isReady.Set(false); }
    void Activate();

    ReactiveProperty<bool> isReady;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    Ref<DefaultVehicleControl> control;
    float activationSpeed = 0;  ///< Downward.
    float radius = 0;
    LayerMask layerToCheck;
};

}  // namespace Orrikel::Vrom
