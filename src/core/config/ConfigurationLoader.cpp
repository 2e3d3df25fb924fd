#include "core/config/ConfigurationLoader.h"

#include <fmt/core.h>

namespace Orrikel::Vrom::ConfigurationLoader {
namespace {

struct ConfigMeta {
    std::string G2U_ID;  ///< The name of a row type.
    std::string sheetName;

    const std::string& ID() const { return G2U_ID; }
    void Describe(Fields& fields) { fields.Add(NAMED(G2U_ID, sheetName)); }
};

}  // namespace

std::string TextPath(const std::string& rowType) {
    const auto fileNames = Assets::Load("Configurations/FileNames/FileNames");
    for (const auto& meta : ReadRows<ConfigMeta>(fileNames)) {
        if (meta.ID() == rowType) return fmt::format("Configurations/{0}/{0}", meta.sheetName);
    }
    fileNames.Fail("no sheet is named for " + rowType);
}

std::string DataAssetPath(const std::string& rowType) {
    return fmt::format("DataAssets/{0}/{0}", rowType);
}

}  // namespace Orrikel::Vrom::ConfigurationLoader
