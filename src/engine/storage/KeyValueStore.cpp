#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/storage/Salvage.h"
#include "engine/storage/SaveDatabase.h"
#include "engine/storage/SideFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Of the file and every side file that SQLite may make beside it; the file comes last.
constexpr const char* Suffixes[] = {"-journal", "-wal", "-shm", ""};
constexpr const char* SideFiles[] = {"-journal", "-wal", "-shm"};

bool Exists(const fs::path& path) {
    std::error_code unreachable;
    return fs::exists(fs::symlink_status(path, unreachable));
}

/// What of the file or its side files is not a regular file. SQLite would wait for ever to open a pipe, would write
/// its journal beside whatever a link points to, and could not write into a folder.
std::optional<std::string> OddPart(const fs::path& file) {
    for (const char* suffix : Suffixes) {
        const auto path = file.string() + suffix;
        if (Exists(path) && !IsRegularFile(path)) return path + " is not a regular file";
    }
    return {};
}

/// A file of more than one name would be written under the other names too, such as another folder's save.
std::optional<std::string> SharedName(const fs::path& file) {
    struct stat info {};
    if (lstat(file.c_str(), &info) != 0 || info.st_nlink < 2) return {};
    return fmt::format("{} is also the name of {} other file", file.string(), info.st_nlink - 1);
}

bool HasLog(const fs::path& file) {
    const fs::path log = file.string() + "-wal";
    return fs::exists(log) && !fs::is_empty(log);
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

void Sync(const fs::path& path, int flags) {
    const int handle = open(path.c_str(), flags | O_CLOEXEC);
    const auto failure = handle < 0 || fsync(handle) != 0 ? LastError() : std::error_code();
    if (handle >= 0) close(handle);
    if (failure) throw fs::filesystem_error("cannot be made durable", path, failure);
}

}  // namespace

KeyValueStore::KeyValueStore()
    : file(Application::DataFolder().empty() ? fs::path() : Application::DataFolder() / "save.db") {
    // SetDataFolder has logged that there is no folder: nothing is read or written.
    isFileOffLimits = file.empty();
    if (file.string().size() >= PATH_MAX - std::strlen(".ready-journal")) {
        throw std::runtime_error(
            fmt::format("The data folder's path is too long to keep a save in: {}", file.string()));
    }
    try {
        if (!isFileOffLimits && IsRegularFile(file.string() + ".ready")) FinishReplacing();
        if (!isFileOffLimits && Exists(file)) ReadFile();
    } catch (const DatabaseError& error) {
        if (error.code == SQLITE_BUSY) {
            throw std::runtime_error(
                fmt::format("{} is held by another program; close that, then start the game again", file.string()));
        }
        // A new player's game would take its place at the first write.
        throw std::runtime_error(fmt::format("{} cannot be read ({}); the game does not start, so as not to lose it",
                                             file.string(), error.Reason()));
    }
}

KeyValueStore::~KeyValueStore() {
    try {
        WritePending();
    } catch (const GameEnds& ending) {
        Log::Error("{}", ending.what());
    }
    if (folderHandle >= 0) close(folderHandle);
}

std::string KeyValueStore::Load(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void KeyValueStore::Save(const std::string& key, std::string value) {
    saving.Emit(key, value);
    values[key] = std::move(value);
    pendingKeys.insert(key);
    if (!firstUnkept) firstUnkept = std::time(nullptr);
}

void KeyValueStore::DeleteAll() {
    values.clear();
    pendingKeys.clear();
    isDeletePending = true;
    if (!firstUnkept) firstUnkept = std::time(nullptr);
}

void KeyValueStore::Commit() {
    if (isFileOffLimits) return;
    if (database && Identify() != known) {
        Log::Warning("{} or its log was removed or replaced while the game ran; all of the save is written anew",
                     file.string());
        database.reset();
        isRewritePending = true;
    }
    WritePending();
}

void KeyValueStore::Close() {
    // Without a folder, or once another game has taken it, there is nothing to wait for.
    if (isFileOffLimits) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(HeldForAtMostMs);
    for (Commit(); !trouble.empty() && std::chrono::steady_clock::now() < end; Commit())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (trouble.empty()) return;
    isFileOffLimits = true;
    throw std::runtime_error(fmt::format("{} cannot be written ({}); {}", file.string(), failure, Unkept()));
}

std::string KeyValueStore::Unkept() const {
    std::string changes;
    for (const auto& key : pendingKeys) changes += (changes.empty() ? "" : ", ") + key;
    if (isDeletePending) changes = "the wiping of the save" + (changes.empty() ? "" : " and " + changes);
    if (changes.empty()) changes = "all of the save, as the file was removed or replaced";
    std::tm local{};
    const std::time_t since = firstUnkept.value_or(std::time(nullptr));
    localtime_r(&since, &local);
    return fmt::format("what was done since {:02}:{:02}:{:02} is not kept: {}", local.tm_hour, local.tm_min,
                       local.tm_sec, changes);
}

void KeyValueStore::ReadFile() {
    if (const auto odd = OddPart(file)) {
        values = SalvageRecords(file);
        return SetAside(*odd);
    }
    bool isRead = false;
    try {
        // Not a byte is written through it: the other name might be another folder's save.
        if (const auto shared = SharedName(file)) {
            ReadWithoutWriting();
            isRead = true;
            return SetAside(*shared);
        }
        try {
            SaveDatabase reader(Where(file), SQLITE_OPEN_READWRITE);
            reader.Wait();
            values = reader.ReadRecords();
            isRead = true;
            reader.ExpectNothingElse();
            reader.TryWriting();
        } catch (const DatabaseError& error) {
            if (error.code == SQLITE_BUSY || error.IsDamage()) throw;
            if (!isRead) {
                ReadWithoutWriting();
                isRead = true;
            }
            // As after a run of the game with the rights of another user: a new file in its place can be written, if
            // the folder can. Other trouble, such as a full disk or too many open files, is told of by writing, if it
            // lasts.
            const bool isShortOfMeans = error.systemError == EMFILE || error.systemError == ENFILE ||
                                        error.systemError == ENOMEM || error.systemError == ENOSPC;
            if (error.code == SQLITE_READONLY || (error.code == SQLITE_CANTOPEN && !isShortOfMeans)) {
                SetAside(fmt::format("{} cannot be written ({})", file.string(), error.what()));
            }
        }
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        if (!isRead) values = SalvageRecords(file);
        SetAside(fmt::format("{} is damaged ({})", file.string(), error.what()));
    }
}

/// Also where a full disk has no room for the side files that an ordinary read needs. The first way of reading keeps
/// the log's index in memory; the second does without a log.
void KeyValueStore::ReadWithoutWriting() {
    SaveDatabase reader(HasLog(file) ? Where(file, "unix-none") : Where(file) + "&immutable=1", SQLITE_OPEN_READONLY);
    reader.Run("PRAGMA locking_mode = EXCLUSIVE");
    values = reader.ReadRecords();
    reader.ExpectNothingElse();
}

void KeyValueStore::SetAside(const std::string& problem) {
    Log::Error("{}; a new file takes its place with what is whole in it, and it is moved aside", problem);
    database.reset();
    isReplacing = isRewritePending = true;
    WritePending();
}

/// Until the new file is durable, the old one stays where it is, to be read again at the next start.
void KeyValueStore::Replace() {
    const auto fresh = file.string() + ".new";
    const auto removeFresh = [&] {
        for (const char* suffix : Suffixes) fs::remove_all(fresh + suffix);
    };
    removeFresh();
    try {
        SideFile(fresh, O_WRONLY | O_CREAT);
        {
            // With a rollback journal, every record is in the file itself once the transaction has ended.
            SaveDatabase writer(Where(fresh), SQLITE_OPEN_READWRITE);
            writer.Run("PRAGMA synchronous = FULL");
            writer.Run(CreateTable);
            writer.Run("BEGIN");
            for (const auto& [key, value] : values) writer.Run("REPLACE INTO records VALUES (?, ?)", {key, value});
            writer.Run("COMMIT");
        }
        if (SaveDatabase(Where(fresh), SQLITE_OPEN_READONLY).ReadRecords() != values)
            throw std::runtime_error(fresh + " does not hold what was written to it");
        Sync(fresh, O_RDONLY);
    } catch (...) {
        removeFresh();
        throw;
    }
    fs::rename(fresh, file.string() + ".ready");
    Sync(file.parent_path(), O_RDONLY | O_DIRECTORY);
    FinishReplacing();
}

/// What a start does too, when a kill came between the new file's being made and its being put in place.
void KeyValueStore::FinishReplacing() {
    MoveFileAside();
    fs::rename(file.string() + ".ready", file);
    Sync(file.parent_path(), O_RDONLY | O_DIRECTORY);
}

void KeyValueStore::MoveFileAside() {
    auto aside = file.string() + ".damaged";
    for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
    for (const char* suffix : Suffixes) {
        if (Exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
}

/// A removed folder is made anew, and a lock that is no longer the folder's is taken again, before anything is written.
/// Where another game has taken the folder meanwhile, this throws GameEnds.
void KeyValueStore::MakeFolder() {
    MakeFolders(file.parent_path());
    if (!Application::IsHoldingDataFolder()) Application::HoldDataFolder();
}

void KeyValueStore::Open() {
    if (!Exists(file)) {
        // A log without its file would be laid over the new one.
        for (const char* suffix : SideFiles) fs::remove(file.string() + suffix);
        // For its owner's rights, which SQLite gives its side files too.
        SideFile(file, O_WRONLY | O_CREAT);
    }
    database = std::make_unique<SaveDatabase>(Where(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database->Prepare();
    known = Identify();
    // It may hold less than the game does. Rows are replaced rather than deleted first, so that the later of two copies
    // of a row still has the higher number, as salvaging takes it.
    isRewritePending = true;
}

void KeyValueStore::WritePending() {
    if (isFileOffLimits || (pendingKeys.empty() && !isRewritePending && !isDeletePending)) return;
    if (!database && !isReplacing) {
        if (auto odd = OddPart(file); odd || (odd = SharedName(file))) return SetAside(*odd);
    }
    committing.Emit();
    try {
        MakeFolder();
        if (isReplacing) {
            Replace();
            isReplacing = false;
        } else {
            if (!database) Open();
            database->Run("BEGIN");
            if (isDeletePending) database->Run("DELETE FROM records");
            for (const auto& [key, value] : values) {
                if (isRewritePending || pendingKeys.contains(key)) {
                    database->Run("REPLACE INTO records VALUES (?, ?)", {key, value});
                }
            }
            database->Run("COMMIT");
        }
        pendingKeys.clear();
        isDeletePending = isRewritePending = false;
        firstUnkept.reset();
        if (!trouble.empty()) Log::Info("{} is written again", file.string());
        trouble.clear();
    } catch (const GameEnds&) {
        if (database) database->LeaveLog();
        database.reset();
        isFileOffLimits = true;
        throw;
    } catch (const std::exception& error) {
        database.reset();
        failure = error.what();
        if (std::exchange(trouble, TroubleOf(error)) == trouble) return;
        Log::Error("{} cannot be written ({}); the game tries again until it can", file.string(), failure);
    }
}

KeyValueStore::Identity KeyValueStore::Identify() const {
    Identity identity;
    for (int i = 0; const char* suffix : {"", "-wal", "-shm"}) {
        struct stat info {};
        if (lstat((file.string() + suffix).c_str(), &info) == 0) identity[i] = FileId{info.st_dev, info.st_ino};
        ++i;
    }
    return identity;
}

/// SQLite takes a path of a few hundred bytes at most, once it has followed every link in it; a longer one is reached
/// through a handle on its folder.
std::string KeyValueStore::Where(const fs::path& path, const char* way) {
    std::error_code unreachable;
    const auto real = fs::canonical(path.parent_path(), unreachable) / path.filename();
    if (!unreachable && real.string().size() <= LongestPath())
        return fmt::format("{}?vfs={}", UriOf(path.string()), way);
    if (folderHandle >= 0) close(folderHandle);
    folderHandle = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderHandle < 0) throw fs::filesystem_error("cannot be opened", path.parent_path(), LastError());
    const auto near = fmt::format("/proc/self/fd/{}/{}", folderHandle, path.filename().string());
    return fmt::format("{}?vfs={}", UriOf(near), AsGiven(way));
}

}  // namespace Engine
