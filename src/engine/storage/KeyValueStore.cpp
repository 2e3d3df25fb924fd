#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/storage/Salvage.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* connection)
        : runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}
    explicit DatabaseError(const std::string& damage) : runtime_error(damage), code(SQLITE_CORRUPT) {}

    /// Also what a file whose table has another shape gives on writing.
    bool IsDamage() const {
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_CONSTRAINT ||
               code == SQLITE_MISMATCH;
    }

    int code;
};

constexpr const char* Suffixes[] = {"", "-wal", "-shm"};  ///< Of the file and its side files.
constexpr char CreateTable[] = "CREATE TABLE IF NOT EXISTS records(key TEXT PRIMARY KEY, value TEXT)";

bool Exists(const fs::path& path) {
    std::error_code unreachable;
    return fs::exists(fs::symlink_status(path, unreachable));
}

/// SQLite would wait for ever to open a pipe, and would write its journal beside whatever a link points to.
bool IsOdd(const fs::path& path) {
    std::error_code unreachable;
    const auto status = fs::symlink_status(path, unreachable);
    return fs::exists(status) && !fs::is_regular_file(status);
}

bool HasLog(const fs::path& file) {
    const fs::path log = file.string() + "-wal";
    return fs::exists(log) && !fs::is_empty(log);
}

std::string UriOf(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char letter : file.string()) uri += fmt::format("%{:02x}", letter);
    return uri;
}

}  // namespace

/// A connection. Every failure throws DatabaseError; closing rolls an unfinished transaction back.
class KeyValueStore::Database {
public:
    using Row = std::vector<std::string>;

    Database(const std::string& uri, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(uri.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
        connection.reset(opened);
        Check(result);
    }

    std::vector<Row> Run(const char* sql, const Row& parameters = {}) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
        for (int i = 0; const auto& text : parameters) {
            Check(sqlite3_bind_text(prepared, ++i, text.data(), int(text.size()), SQLITE_STATIC));
        }

        std::vector<Row> rows;
        while (Check(sqlite3_step(prepared)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(prepared); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, i));
                row.emplace_back(text ? text : "", sqlite3_column_bytes(prepared, i));
            }
        }
        return rows;
    }

    std::map<std::string, std::string> ReadRecords() {
        // Damage to the index would show only later, as writes that fail for ever or that leave old rows behind.
        if (const auto verdict = Run("PRAGMA integrity_check(1)").at(0).at(0); verdict != "ok") {
            throw DatabaseError(verdict.substr(verdict.rfind('\n') + 1));
        }
        std::map<std::string, std::string> records;
        if (Run("SELECT 1 FROM sqlite_master WHERE name = 'records'").empty()) return records;
        // A value that is no text at all reads as the text null, which no record is: a record that is damaged, not one
        // that was never saved.
        for (const auto& row : Run("SELECT key, ifnull(value, 'null') FROM records")) records[row[0]] = row[1];
        return records;
    }

    /// What a save does, undone at once: a file that can be read but never written is as good as damaged.
    void TryWriting() {
        Run("BEGIN IMMEDIATE");
        Run(CreateTable);
        Run("REPLACE INTO records VALUES ('', '')");
        Run("ROLLBACK");
    }

private:
    int Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(connection.get());
        return result;
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
};

KeyValueStore::KeyValueStore()
    : file(Application::DataFolder().empty() ? fs::path() : Application::DataFolder() / "save.db") {
    // Where there is no data folder, it was said when it was sought.
    isFileOffLimits = file.empty();
    try {
        if (!isFileOffLimits && Exists(file)) ReadFile();
    } catch (const std::exception& error) {
        Log::Error("{} cannot be read ({}); this game will not be saved", file.string(), error.what());
        isFileOffLimits = true;
    }
}

KeyValueStore::~KeyValueStore() {
    WritePending();
}

std::string KeyValueStore::Load(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void KeyValueStore::Save(const std::string& key, std::string value) {
    saving.Emit(key, value);
    values[key] = std::move(value);
    pendingKeys.insert(key);
    hasNewChanges = true;
}

void KeyValueStore::DeleteAll() {
    values.clear();
    pendingKeys.clear();
    isDeletePending = hasNewChanges = true;
}

void KeyValueStore::Commit() {
    if (isFileOffLimits) return;
    if (known && Identify() != known) {
        Log::Warning("{} was removed or replaced while the game ran; all of the save is written to it anew",
                     file.string());
        database.reset();
        known.reset();
        isDeletePending = true;
        return WriteAll();
    }
    if (hasNewChanges) WritePending();
}

void KeyValueStore::ReadFile() {
    for (const char* suffix : Suffixes) {
        if (!IsOdd(file.string() + suffix)) continue;
        values = SalvageRecords(file);
        return SetAside(fmt::format("{}{} is not a regular file", file.filename().string(), suffix).c_str());
    }
    bool isRead = false;
    try {
        Database reader(UriOf(file), SQLITE_OPEN_READWRITE);
        values = reader.ReadRecords();
        isRead = true;
        reader.TryWriting();
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) {
            if (!isRead) values = SalvageRecords(file);
            return SetAside(error.what());
        }
        // Writing will tell of the trouble, if it lasts.
        if (!isRead) {
            if (error.code == SQLITE_BUSY) throw;
            // A read-only folder or a full disk has no room for the side files that an ordinary read needs. The first
            // way of reading keeps the log's index in memory; the second does without a log.
            Database reader(UriOf(file) + (HasLog(file) ? "?vfs=unix-none" : "?immutable=1"), SQLITE_OPEN_READONLY);
            reader.Run("PRAGMA locking_mode = EXCLUSIVE");
            values = reader.ReadRecords();
        }
    }
    known = Identify();
}

void KeyValueStore::SetAside(const char* problem) {
    Log::Error("{} is damaged ({}); it is moved aside and what is whole is kept", file.string(), problem);
    MoveFileAside();
    WriteAll();
}

void KeyValueStore::MoveFileAside() {
    auto aside = file.string() + ".damaged";
    for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
    for (const char* suffix : Suffixes) {
        if (Exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
}

void KeyValueStore::Open() {
    fs::create_directories(file.parent_path());
    if (std::ranges::any_of(Suffixes, [&](const char* suffix) { return IsOdd(file.string() + suffix); })) {
        MoveFileAside();
    }
    // A log without its file would be laid over the new one.
    if (!Exists(file)) {
        for (const char* suffix : {"-wal", "-shm"}) fs::remove(file.string() + suffix);
    }
    database = std::make_unique<Database>(UriOf(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database->Run("PRAGMA journal_mode = WAL");
    database->Run("PRAGMA synchronous = NORMAL");
    database->Run(CreateTable);
    known = Identify();
}

void KeyValueStore::WriteAll() {
    for (const auto& [key, value] : values) pendingKeys.insert(key);
    WritePending();
}

void KeyValueStore::WritePending() {
    hasNewChanges = false;
    if (isFileOffLimits || (pendingKeys.empty() && !isDeletePending)) return;
    committing.Emit();
    try {
        if (!database) Open();
        database->Run("BEGIN");
        if (isDeletePending) database->Run("DELETE FROM records");
        for (const auto& key : pendingKeys) database->Run("REPLACE INTO records VALUES (?, ?)", {key, values[key]});
        database->Run("COMMIT");
        pendingKeys.clear();
        isDeletePending = hasWriteFailed = false;
    } catch (const std::exception& error) {
        database.reset();
        if (std::exchange(hasWriteFailed, true)) return;
        Log::Error("{} cannot be written ({}); the next change will try again", file.string(), error.what());
    }
}

std::optional<KeyValueStore::FileId> KeyValueStore::Identify() const {
    struct stat info {};
    if (lstat(file.c_str(), &info) != 0) return {};
    return FileId{info.st_dev, info.st_ino};
}

}  // namespace Engine
