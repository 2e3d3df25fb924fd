// Finds and reads the file of a row type. Whatever is missing or malformed is a ContentError.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/base/Assets.h"
#include "engine/base/Fields.h"

namespace Orrikel::Vrom::ConfigurationLoader {

/// The path of the text table that Configurations/FileNames/FileNames.json names for the row type.
std::string TextPath(const std::string& rowType);
/// The path of the row type's list asset.
std::string DataAssetPath(const std::string& rowType);

template <class T>
std::vector<T> ReadRows(const Data& array) {
    std::vector<T> rows;
    for (const auto& item : array.Items()) {
        auto row = Read<T>(item);
        if (row.ID().empty()) item.Fail("the row has no id");
        for (const auto& earlier : rows) {
            if (earlier.ID() == row.ID()) item.Fail("the id \"" + row.ID() + "\" is used twice");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

template <class T>
std::vector<T> LoadText() {
    return ReadRows<T>(Assets::Load(TextPath(TypeName<T>())));
}

template <class T>
std::vector<T> LoadFromDataAssets() {
    return ReadRows<T>(Assets::Load(DataAssetPath(TypeName<T>()))["items"]);
}

}  // namespace Orrikel::Vrom::ConfigurationLoader
