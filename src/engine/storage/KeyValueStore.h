// The save file: texts under keys, in save.db in the data folder. The game's one is Global<KeyValueStore>().
// Trouble with the file is logged, and a failed write is tried again on every frame until it lands. A save that cannot
// be read, or that another program holds for long, stops the start; another game's taking over the folder ends the
// game.
#pragma once

#include <sys/types.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Global.h"
#include "engine/reactive/Subject.h"

namespace Engine {

class SaveDatabase;

class KeyValueStore {
public:
    /// Reads the whole file. One that is damaged, that is no regular file, that has other names too, or that could
    /// never be written, is moved aside once a new file holds the records still whole in it. Without a data folder
    /// nothing is kept. Throws when the file cannot be read for another reason, so that a fresh game never replaces it;
    /// when another program holds it for longer than a few seconds; or when no file can be kept at the data folder's
    /// path.
    KeyValueStore();
    /// Tries once more to write what is left; see Close.
    ~KeyValueStore();

    /// A value that the file holds as no text at all loads as "null".
    std::string Load(const std::string& key, const std::string& fallback = "") const;
    /// Holds the value at once; the file gets it with the next Commit. What cannot be written is still loaded back,
    /// and is tried again with every commit until it lands.
    void Save(const std::string& key, std::string value);
    void DeleteAll();
    /// Writes every change since the last commit in one transaction, so that the file holds all of them or none. The
    /// runtime calls it after every frame and when the game loses focus. A file that is opened anew, as after a failure
    /// or once the file or its log has been removed or replaced, gets everything anew. Throws GameEnds when another
    /// game has taken the data folder, after which nothing more is written.
    void Commit();
    /// As the game closes: waits a few seconds for what is left to land. Throws, saying what is not kept, where it
    /// cannot, and writes nothing more.
    void Close();

    const std::map<std::string, std::string>& Values() const { return values; }
    /// While some of what was handed over has not reached the file: why, in a few words for the player, such as "the
    /// disk is full". Empty while everything is kept.
    const std::string& Trouble() const { return trouble; }
    /// The key and the value, as they are handed over.
    Observable<const std::string&, const std::string&>& OnSaving() { return saving; }
    /// Just before a commit writes what was handed over since the last one.
    Observable<>& OnCommitting() { return committing; }

private:
    struct FileId {
        dev_t device;
        ino_t inode;
        bool operator==(const FileId&) const = default;
    };
    using Identity = std::array<std::optional<FileId>, 3>;  ///< Of the file, its log and the log's index.

    void ReadFile();
    void ReadWithoutWriting();
    void SetAside(const std::string& problem);
    void Replace();
    void FinishReplacing();
    void MoveFileAside();
    void MakeFolder();
    void Open();
    void WritePending();
    Identity Identify() const;
    std::string Unkept() const;
    std::string Where(const std::filesystem::path& path, const char* way = "unix");

    const std::filesystem::path file;
    std::unique_ptr<SaveDatabase> database;  ///< For writing; opened anew after a failure.
    Identity known;                          ///< Of the files that `database` writes.
    std::map<std::string, std::string> values;
    std::set<std::string> pendingKeys;
    std::string trouble;
    std::string failure;                     ///< The last write's, for the log.
    std::optional<std::time_t> firstUnkept;  ///< Of the changes that have not landed.
    Subject<const std::string&, const std::string&> saving;
    Subject<> committing;
    int folderHandle = -1;  ///< Through which a long path is reached.
    bool isDeletePending = false;
    bool isRewritePending = false;  ///< The file is to get every one of `values`, as when it is opened anew.
    bool isReplacing = false;       ///< The file is not to be written again, but replaced by one that holds `values`.
    bool isFileOffLimits = false;
};

}  // namespace Engine
