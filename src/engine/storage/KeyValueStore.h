// The save file: texts under keys, in save.db in the data folder. The game's one is Global<KeyValueStore>().
// Trouble with the file is logged and never stops the game.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Global.h"
#include "engine/reactive/Subject.h"

namespace Engine {

class KeyValueStore {
public:
    /// Reads the whole file. One that is damaged, that is no regular file, or that could never be written, is moved
    /// aside, and the records still whole in it are kept. One that cannot be read for another reason is left alone
    /// while the game runs, so that a fresh game never replaces it. Without a data folder nothing is kept.
    KeyValueStore();
    /// Commits what is left.
    ~KeyValueStore();

    /// A value that the file holds as no text at all loads as "null".
    std::string Load(const std::string& key, const std::string& fallback = "") const;
    /// Holds the value at once; the file gets it with the next Commit. What cannot be written is still loaded back,
    /// and is tried again with the next commit that has something new.
    void Save(const std::string& key, std::string value);
    void DeleteAll();
    /// Writes every change since the last commit in one transaction, so that the file holds all of them or none. The
    /// runtime calls it after every frame and when the game loses focus. A file that has been removed or replaced since
    /// it was read or written gets everything anew.
    void Commit();

    const std::map<std::string, std::string>& Values() const { return values; }
    /// The key and the value, as they are handed over.
    Observable<const std::string&, const std::string&>& OnSaving() { return saving; }
    /// Just before a commit writes what was handed over since the last one.
    Observable<>& OnCommitting() { return committing; }

private:
    class Database;
    struct FileId {
        dev_t device;
        ino_t inode;
        bool operator==(const FileId&) const = default;
    };

    void ReadFile();
    void SetAside(const char* problem);
    void MoveFileAside();
    void Open();
    void WriteAll();
    void WritePending();
    std::optional<FileId> Identify() const;

    const std::filesystem::path file;
    std::unique_ptr<Database> database;  ///< For writing; opened anew after a failure.
    std::optional<FileId> known;         ///< The file that holds what was read or last written.
    std::map<std::string, std::string> values;
    std::set<std::string> pendingKeys;
    Subject<const std::string&, const std::string&> saving;
    Subject<> committing;
    bool isDeletePending = false;
    bool isFileOffLimits = false;
    bool hasNewChanges = false;   ///< Since the last try to write.
    bool hasWriteFailed = false;  ///< A row of failures is logged once.
};

}  // namespace Engine
