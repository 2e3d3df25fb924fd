/*
 * Looks files up through an ordered list of root folders, where the first root that has the file
 * wins, and turns JSON files into shared documents. Load goes through Document, which reads,
 * parses, expands and caches a file; Expand calls Document again for the base that an "extends"
 * names, so chains of bases resolve by recursion. The roots, the cache and the marks of files in
 * progress live in one Global<Library>, which SetOverrides replaces whole.
 */
#include "engine/base/Assets.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Errors.h"
#include "engine/base/Global.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct Library {
    std::vector<fs::path> roots{ShareFolder() / "assets", ShareFolder() / "baked"};
    std::map<std::string, std::shared_ptr<const Json>> documents;
    // Paths whose Document call has not finished, which is how Expand notices a circle of
    // "extends".
    std::set<std::string> beingRead;
};

const std::shared_ptr<const Json>& Document(const std::string& path);

/// Made without formatting, which the checks of some builds cannot do while no file is to spare.
ContentError Unreadable(const std::string& name, const char* doing, int error) {
    return ContentError(name + ": it cannot be " + doing + " (" + std::strerror(error) + ")");
}

// Changes `base` in place: {"a":1,"b":{"c":2,"d":3}} with {"b":{"c":null,"d":4}} becomes
// {"a":1,"b":{"d":4}}. Arrays are replaced whole.
void Merge(Json& base, const Json& changes) {
    for (const auto& [key, change] : changes.items()) {
        if (change.is_null()) {
            base.erase(key);
        } else if (change.is_object() && base[key].is_object()) {
            Merge(base[key], change);
        } else {
            base[key] = change;
        }
    }
}

void Expand(Json& node, const std::string& path, const std::string& place) {
    if (!node.is_structured()) return;
    // Children go first, and Document gives a base that is already expanded, so the merged result
    // needs no second pass.
    for (auto& [key, child] : node.items()) {
        if (child.is_structured()) Expand(child, path, place + '/' + key);
    }
    if (!node.contains("extends")) return;

    const auto& name = node["extends"];
    // In "screens/menu/Main", "Other" means "screens/Other". Without a slash, npos + 1 wraps to 0
    // and the prefix is empty.
    const auto basePath = path.substr(0, path.find('/') + 1) + (name.is_string() ? name.get<std::string>() : "");
    if (!Exists(basePath)) {
        throw ContentError(fmt::format("{}.json at {}/extends: {}", path, place, NoJson(basePath)));
    }
    // A document is cached after its expansion, so without this check a circle would recurse
    // without end.
    if (Global<Library>().beingRead.contains(basePath)) {
        throw ContentError(fmt::format("{}.json at {}/extends: {} includes itself", path, place, name.dump()));
    }
    // A copy, since the cached base is const and shared with its other users.
    Json merged = *Document(basePath);
    // `name` refers into this member, so it must not be used from here on.
    node.erase("extends");
    Merge(merged, node);
    node = std::move(merged);
}

// The reference stays good while other documents are added, because a std::map does not move its
// elements; SetOverrides ends it.
const std::shared_ptr<const Json>& Document(const std::string& path) {
    auto& library = Global<Library>();
    if (const auto known = library.documents.find(path); known != library.documents.end()) return known->second;

    const auto text = Read(Require(path + ".json"), path + ".json");
    // Marked after Read, whose failure would pass by the handlers below and leave the mark behind.
    library.beingRead.insert(path);
    try {
        auto json = ParseJson(text, path + ".json");
        Expand(json, path, "");
        library.beingRead.erase(path);
        return library.documents[path] = std::make_shared<const Json>(std::move(json));
    } catch (const Json::exception& error) {
        library.beingRead.erase(path);
        throw ContentError(fmt::format("{}.json: {}", path, error.what()));
    } catch (const ContentError&) {
        // The message already names its file and place, so it goes on unchanged. Nothing was
        // cached, so a later call tries again.
        library.beingRead.erase(path);
        throw;
    }
}

}  // namespace

fs::path ShareFolder() {
    // A program at /opt/game/bin/app gets /opt/game/share/flumbrix.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "flumbrix";
}

void SetOverrides(std::vector<fs::path> folders) {
    // Starts from a fresh Library, so folders of an earlier call and cached documents are dropped.
    // Existing Data views keep their documents through the shared pointer.
    auto& library = Global<Library>() = {};
    library.roots.insert(library.roots.begin(), folders.begin(), folders.end());
}

std::optional<fs::path> Find(const std::string& path) {
    for (const auto& root : Global<Library>().roots) {
        // With an error code, a root that cannot be examined counts as not having the file instead
        // of throwing.
        std::error_code unreadable;
        if (fs::is_regular_file(root / path, unreadable)) return root / path;
    }
    return {};
}

fs::path Require(const std::string& path) {
    if (auto file = Find(path)) return *file;
    throw ContentError(path + ": there is no such asset in " + SearchedFolders());
}

std::string SearchedFolders() {
    const auto& roots = Global<Library>().roots;
    std::string folders;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        folders += (i == 0 ? "" : i + 1 < roots.size() ? ", " : " or ") + roots[i].string();
    }
    return folders;
}

std::string NoJson(const std::string& path) {
    return fmt::format("there is no {}.json in {}", path, SearchedFolders());
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    // A set, so that a file present in several roots is listed once.
    std::set<std::string> names;
    for (const auto& root : Global<Library>().roots) {
        std::error_code failure;
        fs::recursive_directory_iterator entries(root / folder, failure);
        // A root may lack the folder; the iterator is then at its end and the loop below does
        // nothing.
        const bool isMissing = failure.value() == ENOENT || failure.value() == ENOTDIR;
        if (failure && !isMissing) throw Unreadable((root / folder).string(), "listed", failure.value());
        for (const auto& entry : entries) {
            if (entry.path().extension() != extension) continue;
            names.insert(entry.path().lexically_relative(root / folder).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

File Open(const fs::path& file, const std::string& name) {
    File opened(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!opened) throw Unreadable(name, "opened", errno);
    return opened;
}

std::string Read(const fs::path& file, const std::string& name) {
    const auto opened = Open(file, name);
    std::string bytes;
    char block[1 << 16];
    while (const auto count = std::fread(block, 1, sizeof block, opened.get())) bytes.append(block, count);
    // fread gives 0 both at the end and on an error; this tells them apart.
    CheckRead(opened.get(), name);
    return bytes;
}

void CheckRead(std::FILE* file, const std::string& name) {
    if (std::ferror(file)) throw Unreadable(name, "read", errno);
}

bool Exists(const std::string& path) {
    return Global<Library>().documents.contains(path) || Find(path + ".json");
}

Data Load(const std::string& path) {
    return Data(Document(path), path + ".json");
}

}  // namespace Engine::Assets
