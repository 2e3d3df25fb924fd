// Finds the records that are still whole in a save file which SQLite no longer reads.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Engine {

/// Looks through the bytes of the file, and of its write-ahead log, for rows of two texts; of several with the same
/// key, the latest counts. Only regular files are read. Nothing tells whether a text is as it was saved.
std::map<std::string, std::string> SalvageRecords(const std::filesystem::path& file);

/// Whether the path names a regular file itself, not a link to one. Reading a pipe would wait for ever, a device might
/// never end, and a link leads out of the folder.
bool IsRegularFile(const std::filesystem::path& path);

}  // namespace Engine
