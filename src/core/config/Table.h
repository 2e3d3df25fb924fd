#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace Orrikel::Vrom {

/// Rows in the order of their file, each with its own ID().
template <class Row>
struct Table {
    std::vector<Row> rows;

    /// Null when there is no such row.
    const Row* Find(std::string_view id) const {
        const auto found = std::ranges::find_if(rows, [id](const Row& row) { return row.ID() == id; });
        return found == rows.end() ? nullptr : &*found;
    }
};

}  // namespace Orrikel::Vrom
