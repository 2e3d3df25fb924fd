// The save file: texts under keys, in save.db in the data folder. The game's one is Global<KeyValueStore>().
// Trouble with the file is logged and never stops the game.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Global.h"
#include "engine/reactive/Subject.h"

namespace Engine {

class KeyValueStore {
public:
    /// Reads the whole file. One that is damaged is moved aside, and the records still whole in it are kept. One that
    /// cannot be read for another reason is left alone while the game runs, so that a fresh game never replaces it.
    KeyValueStore();
    ~KeyValueStore();

    std::string Load(const std::string& key, const std::string& fallback = "") const;
    /// Writes at once. What cannot be written is still loaded back, and is written with the next save.
    void Save(const std::string& key, std::string value);
    void DeleteAll();

    const std::map<std::string, std::string>& Values() const { return values; }
    /// The key and the value, just before they are written.
    Observable<const std::string&, const std::string&>& OnSaving() { return saving; }

private:
    class Database;

    void ReadFile();
    void MoveFileAside();
    void WritePending();

    const std::filesystem::path file;
    std::unique_ptr<Database> database;  ///< For writing; opened anew after a failure.
    std::map<std::string, std::string> values;
    std::set<std::string> pendingKeys;
    Subject<const std::string&, const std::string&> saving;
    bool isDeletePending = false;
    bool isFileOffLimits = false;
    bool hasWriteFailed = false;  ///< A row of failures is logged once.
};

}  // namespace Engine
