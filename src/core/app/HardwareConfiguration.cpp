/*
 * Applies the device setting that the game needs while it runs.
 */
#include "core/app/HardwareConfiguration.h"

#include "engine/platform/Device.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(HardwareConfiguration);

void HardwareConfiguration::Initialize() {
    Device::KeepScreenAwake();
}

}  // namespace Orrikel::Vrom
