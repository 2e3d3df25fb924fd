// The save file: texts under keys, in save.db in the data folder. The game's one is Global<KeyValueStore>().
// Trouble with the file is logged and never stops a running game; a save that another program holds stops the start.
#pragma once

#include <sys/types.h>

#include <array>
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
    /// aside once a new file holds the records still whole in it. One that cannot be read for another reason is left
    /// alone while the game runs, so that a fresh game never replaces it. Without a data folder nothing is kept.
    /// Throws when another program holds the file for longer than a few seconds, or when no file can be kept at the
    /// data folder's path.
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
    /// runtime calls it after every frame and when the game loses focus. A file that is opened anew, as after a failure
    /// or once the file or its log has been removed or replaced, gets everything anew.
    void Commit();

    const std::map<std::string, std::string>& Values() const { return values; }
    /// While some of what was handed over has not reached the file: why, in a few words for the player, such as "the
    /// disk is full". Empty while everything is kept.
    const std::string& Trouble() const { return trouble; }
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
    using Identity = std::array<std::optional<FileId>, 3>;  ///< Of the file, its log and the log's index.

    void ReadFile();
    void SetAside(const std::string& problem);
    void Replace();
    void FinishReplacing();
    void MoveFileAside();
    void MakeFolder();
    void Open();
    void WritePending();
    Identity Identify() const;
    std::string Where(const std::filesystem::path& path, const char* way = "unix");

    const std::filesystem::path file;
    std::unique_ptr<Database> database;  ///< For writing; opened anew after a failure.
    Identity known;                      ///< Of the files that `database` writes.
    std::map<std::string, std::string> values;
    std::set<std::string> pendingKeys;
    std::string trouble;
    Subject<const std::string&, const std::string&> saving;
    Subject<> committing;
    int folderHandle = -1;  ///< Through which a long path is reached.
    bool isDeletePending = false;
    bool isRewritePending = false;  ///< The file is to get every one of `values`, as when it is opened anew.
    bool isReplacing = false;       ///< The file is not to be written again, but replaced by one that holds `values`.
    bool isLockLost = false;        ///< The data folder was removed, and its lock with it.
    bool isFileOffLimits = false;
    bool hasNewChanges = false;   ///< Since the last try to write.
    bool hasWriteFailed = false;  ///< A row of failures is logged once.
};

}  // namespace Engine
