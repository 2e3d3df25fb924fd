/*
 * Copies, reads and fills data folders, mostly by pointing the application's data folder at them
 * and opening a KeyValueStore there. That setting is global and is not put back afterwards, so
 * these functions must not run beside a game.
 */
#include "playtest/stress/Folders.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"

namespace Playtest {

using namespace Engine;
namespace fs = std::filesystem;

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Without these rights the folder could not be emptied. Errors are ignored, as a destructor
    // must not throw.
    fs::permissions(path, fs::perms::owner_all, ignored);
    fs::remove_all(path, ignored);
    // If `path` has become a link, the line above removed only the link.
    fs::remove_all(path.string() + BuriedSuffix, ignored);
}

std::map<std::string, std::string> ReadFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        files[entry.path().filename()] =
            (std::ostringstream() << std::ifstream(entry.path(), std::ios::binary).rdbuf()).str();
    }
    return files;
}

Records ReadSave(const fs::path& folder) {
    // Outlives the store opened below, which works on the copy alone.
    const TemporaryFolder copy(folder);
    Application::SetDataFolder(copy.path);
    return KeyValueStore().Values();
}

void WriteSave(const fs::path& folder, const Records& records) {
    Application::SetDataFolder(folder);
    KeyValueStore store;
    for (const auto& [key, text] : records) store.Save(key, text);
}

void SettleSave(const fs::path& folder) {
    // Saves nothing; opening and closing the store is what does it.
    WriteSave(folder, {});
}

const Records& LiveRecords() {
    return Global<KeyValueStore>().Values();
}

// Records that only `found` has are let pass.
void ExpectKept(std::string_view when, const Records& expected, const Records& found) {
    for (const auto& [key, text] : expected) {
        const auto now = found.contains(key) ? found.at(key) : "gone";
        if (now != text) throw std::runtime_error(fmt::format("{}, {} is {} instead of {}", when, key, now, text));
    }
}

}  // namespace Playtest
