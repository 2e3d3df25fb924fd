#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace Orrikel::Vrom {

/// A row of a table, or an aggregate of rows.
template <class T>
concept IDataModel = requires(const T& row) {
    std::string_view(row.ID());
};

/// An authored asset that holds rows.
template <class T>
concept IDataModelList = IDataModel<typename std::decay_t<decltype(std::declval<T>().Items())>::value_type>;

/// Rows in the order of their file.
template <IDataModel Row>
struct Table {
    std::vector<Row> rows;

    /// Null when there is no such row.
    const Row* Find(std::string_view id) const {
        const auto found = std::ranges::find_if(rows, [id](const Row& row) { return row.ID() == id; });
        return found == rows.end() ? nullptr : &*found;
    }
};

}  // namespace Orrikel::Vrom
