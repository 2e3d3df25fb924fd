// The settings of the outside services: one file each in assets/settings/.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Fields.h"

namespace Orrikel {

/// A missing file gives T's defaults. So does a malformed one, which is logged.
template <Described T>
T LoadServiceSettings(const std::string& name) {
    const auto path = "settings/" + name;
    try {
        if (Assets::Exists(path)) return Read<T>(Assets::Load(path));
    } catch (const ContentError& failure) {
        ReportFailure(failure);
    }
    return {};
}

}  // namespace Orrikel
