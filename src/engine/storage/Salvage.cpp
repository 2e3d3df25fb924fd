#include "engine/storage/Salvage.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Row {
    std::uint64_t number = 0;  ///< Grows with every save.
    std::string_view key;
    std::string_view value;
};

/// Seven bits to a byte, the highest first; the top bit says that more follow.
std::uint64_t TakeNumber(std::string_view& bytes) {
    constexpr int MostBytes = 8;
    std::uint64_t number = 0;
    for (int i = 0; i < MostBytes && !bytes.empty(); ++i) {
        const auto byte = std::uint8_t(bytes.front());
        bytes.remove_prefix(1);
        number = number << 7 | (byte & 0x7f);
        if (byte < 0x80) break;
    }
    return number;
}

/// A column's type is 13 + 2n for a text of n bytes.
std::optional<std::size_t> TakeTextSize(std::string_view& bytes) {
    const auto type = TakeNumber(bytes);
    if (type < 13 || type % 2 == 0) return {};
    return (type - 13) / 2;
}

/// A row is stored as its size, its number, a header (its own size, then the type of each column) and the columns.
/// Other bytes hardly ever have sizes that add up like that.
std::optional<Row> RowAt(std::string_view bytes) {
    const auto size = TakeNumber(bytes);
    const auto number = TakeNumber(bytes);
    if (size > bytes.size()) return {};

    bytes = bytes.substr(0, size);
    const auto headerSize = TakeNumber(bytes);
    const auto keySize = TakeTextSize(bytes);
    const auto valueSize = TakeTextSize(bytes);
    if (!keySize || !valueSize || headerSize != size - bytes.size() || *keySize + *valueSize != bytes.size()) return {};

    const auto key = bytes.substr(0, *keySize);
    if (key.empty() || std::ranges::any_of(key, [](char letter) { return letter < ' ' || letter > '~'; })) return {};
    return Row{number, key, bytes.substr(*keySize)};
}

}  // namespace

std::map<std::string, std::string> SalvageRecords(const std::filesystem::path& file) {
    std::map<std::string, std::string> records;
    std::map<std::string, std::uint64_t> numbers;
    for (const char* suffix : {"", "-wal"}) {
        const fs::path part = file.string() + suffix;
        if (!IsRegularFile(part)) continue;
        const auto bytes = (std::ostringstream() << std::ifstream(part, std::ios::binary).rdbuf()).str();
        for (std::string_view rest = bytes; !rest.empty(); rest.remove_prefix(1)) {
            const auto row = RowAt(rest);
            if (!row) continue;
            const std::string key(row->key);
            if (row->number < numbers[key]) continue;
            numbers[key] = row->number;
            records[key] = row->value;
        }
    }
    return records;
}

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code unreachable;
    return fs::is_regular_file(fs::symlink_status(path, unreachable));
}

}  // namespace Engine
