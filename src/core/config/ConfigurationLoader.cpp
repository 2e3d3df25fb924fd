/*
 * Turns the name of a row type into the path of its file. Text tables go through the file-name
 * map, while list assets use the type's name directly.
 */
#include "core/config/ConfigurationLoader.h"

#include <fmt/core.h>

#include "engine/base/Global.h"

namespace Orrikel::Vrom {

ConfigMetaLoader::ConfigMetaLoader()
    : references{ConfigurationLoader::ReadRows<ConfigMeta>(Assets::Load(CONFIG_PATH))} {}

const std::string& ConfigMetaLoader::GetFileName(const std::string& id) const {
    if (const auto* meta = references.Find(id)) return meta->sheetName;
    Assets::Load(CONFIG_PATH).Fail("no sheet is named for " + id);
}

std::string ConfigurationLoader::TextPath(const std::string& rowType) {
    const auto& metaLoader = Global<ConfigMetaLoader>();
    // The sheet name serves as both folder and file: "Castles" gives
    // "Configurations/Castles/Castles".
    return fmt::format("Configurations/{0}/{0}", metaLoader.GetFileName(rowType));
}

std::string ConfigurationLoader::DataAssetPath(const std::string& rowType) {
    return fmt::format("DataAssets/{0}/{0}", rowType);
}

}  // namespace Orrikel::Vrom
