// Lists for the drop-downs of authoring tools.
#pragma once

#include "core/config/CastleConfig.h"
#include "core/config/ConfigurationLoader.h"

namespace Orrikel::Vrom::InspectorHelper {

/// The buildings' ids, in table order.
inline std::vector<std::string> GetObstacleIDs() {
    std::vector<std::string> ids;
    for (const auto& row : ConfigurationLoader::LoadText<BuildingConfig>()) ids.push_back(row.ID());
    return ids;
}

}  // namespace Orrikel::Vrom::InspectorHelper
