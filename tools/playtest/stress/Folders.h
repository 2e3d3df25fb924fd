// Data folders, as the stress commands make, copy and look into them.
#pragma once

#include <map>

#include "playtest/Driver.h"

namespace Playtest {

using Records = std::map<std::string, std::string>;

/// Where a harm may move a data folder, leaving a link in its place: the folder's path followed by this.
constexpr char BuriedSuffix[] = ".buried";

struct TemporaryFolder {
    TemporaryFolder() = default;
    explicit TemporaryFolder(const std::filesystem::path& original) { std::filesystem::copy(original, path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path path = MakeTemporaryFolder();
};

/// Every regular file of the folder, and its bytes.
std::map<std::string, std::string> ReadFiles(const std::filesystem::path& folder);
/// What a game would load from that data folder, which is left untouched. No game may be running.
Records ReadSave(const std::filesystem::path& folder);
/// Puts them into the save of that data folder. No game may be running.
void WriteSave(const std::filesystem::path& folder, const Records& records);
/// Merges the log that a killed game has left into the save, as an orderly end would have. No game may be running.
void SettleSave(const std::filesystem::path& folder);
/// Those of the running game.
const Records& LiveRecords();
/// Throws unless `found` has every record of `expected`; `when` begins the message.
void ExpectKept(std::string_view when, const Records& expected, const Records& found);

}  // namespace Playtest
