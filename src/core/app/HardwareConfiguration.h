#pragma once

#include "core/framework/ComponentSingleton.h"

namespace Orrikel::Vrom {

class HardwareConfiguration : public ComponentSingleton<HardwareConfiguration> {
public:
    /// Keeps the screen from sleeping.
    void Initialize();
};

}  // namespace Orrikel::Vrom
