// Finds and reads the file of a row type. Whatever is missing or malformed is a ContentError.
#pragma once

#include "core/config/Table.h"
#include "core/framework/Orrikel.h"
#include "engine/base/Assets.h"
#include "engine/base/Fields.h"

namespace Orrikel::Vrom {

/// A row of the file-name map.
struct ConfigMeta {
    std::string G2U_ID;  ///< The name of a row type.
    std::string sheetName;

    const std::string& ID() const { return G2U_ID; }
    void Describe(Fields& fields) { fields.Add(NAMED(G2U_ID, sheetName)); }
};

/// The file-name map, which names the sheet of each row type. It is read when this is made.
class ConfigMetaLoader {
public:
    static constexpr char CONFIG_PATH[] = "Configurations/FileNames/FileNames";

    ConfigMetaLoader();
    const std::string& GetFileName(const std::string& id) const;

private:
    Table<ConfigMeta> references;
};

namespace ConfigurationLoader {

/// The path of the row type's text table.
std::string TextPath(const std::string& rowType);
/// The path of the row type's list asset.
std::string DataAssetPath(const std::string& rowType);

/// Returns `rows`, which were read from `array`, once it has seen that each has an id of its own.
template <IDataModel T>
std::vector<T> CheckIDs(std::vector<T> rows, const Data& array) {
    const auto items = array.Items();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string id = rows[i].ID();
        if (id.empty()) items[i].Fail("the row has no id");
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            if (rows[earlier].ID() == id) items[i].Fail("the id \"" + id + "\" is used twice");
        }
    }
    return rows;
}

template <IDataModel T>
std::vector<T> ReadRows(const Data& array) {
    return CheckIDs(Read<std::vector<T>>(array), array);
}

template <IDataModel T>
std::vector<T> LoadText() {
    return ReadRows<T>(Assets::Load(TextPath(TypeName<T>())));
}

template <IDataModel T, IDataModelList TList>
std::vector<T> LoadFromDataAssets() {
    const auto asset = Assets::Load(DataAssetPath(TypeName<T>()));
    return CheckIDs(Read<TList>(asset).Items(), asset["items"]);
}

}  // namespace ConfigurationLoader
}  // namespace Orrikel::Vrom
