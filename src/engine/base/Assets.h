// The game's read-only files, by their path under the resource root.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Data.h"

namespace Engine::Assets {

/// share/flumbrix beside the program's folder. It holds assets/ and baked/, which together are the resource root.
std::filesystem::path ShareFolder();

/// Folders that are searched before the resource root, in order. Tests put their fixtures there.
void SetOverrides(std::vector<std::filesystem::path> folders);

/// The file at `path`, which includes its extension.
std::optional<std::filesystem::path> Find(const std::string& path);
/// Like Find, but a missing file is a ContentError.
std::filesystem::path Require(const std::string& path);
/// The folders that Find searches, as "<folder>, <folder> or <folder>", for telling of a missing file.
std::string SearchedFolders();
/// "there is no <path>.json in <the folders>", for telling of a missing JSON file.
std::string NoJson(const std::string& path);

/// The names of the files with that extension in a folder and below: sorted, relative to it, without the extension.
/// A folder that is there and cannot be listed is a ContentError.
std::vector<std::string> List(const std::string& folder, const std::string& extension = ".json");

/// An asset file opened for reading, for a reader that goes through it at its own pace.
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
/// A file that cannot be opened is a ContentError that names it as `name` and says why.
File Open(const std::filesystem::path& file, const std::string& name);
/// The whole file. One that cannot be opened or read is a ContentError that names it as `name` and says why.
std::string Read(const std::filesystem::path& file, const std::string& name);
/// Unless the file is whole, a ContentError that names it as `name` and says why it cannot be read.
void CheckRead(std::FILE* file, const std::string& name);

/// Whether there is a JSON file at `path`, which has no extension.
bool Exists(const std::string& path);

/// The JSON file at `path`, read once. An object with "extends": "Other" stands for that file with the object merged
/// over it, member by member; null removes a member. Such names start at the first folder of `path`.
Data Load(const std::string& path);

}  // namespace Engine::Assets
