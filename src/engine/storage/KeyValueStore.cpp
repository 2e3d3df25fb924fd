#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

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

    bool IsDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

    int code;
};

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
        for (const auto& row : Run("SELECT key, value FROM records")) records[row[0]] = row[1];
        return records;
    }

private:
    int Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(connection.get());
        return result;
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
};

KeyValueStore::KeyValueStore() : file(Application::DataFolder() / "save.db") {
    try {
        if (std::error_code unreachable; fs::exists(file, unreachable)) ReadFile();
    } catch (const std::exception& error) {
        Log::Error("{} cannot be read ({}); this game will not be saved", file.string(), error.what());
        isFileOffLimits = true;
    }
}

KeyValueStore::~KeyValueStore() {
    if (hasWriteFailed) WritePending();
}

std::string KeyValueStore::Load(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void KeyValueStore::Save(const std::string& key, std::string value) {
    saving.Emit(key, value);
    values[key] = std::move(value);
    pendingKeys.insert(key);
    WritePending();
}

void KeyValueStore::DeleteAll() {
    values.clear();
    pendingKeys.clear();
    isDeletePending = true;
    WritePending();
}

void KeyValueStore::ReadFile() {
    try {
        values = Database(UriOf(file), SQLITE_OPEN_READWRITE).ReadRecords();
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) {
            Log::Error("{} is damaged ({}); it is moved aside and what is whole is kept", file.string(), error.what());
            values = SalvageRecords(file);
            MoveFileAside();
            for (const auto& [key, value] : values) pendingKeys.insert(key);
            WritePending();
        } else if (error.code != SQLITE_BUSY) {
            // A read-only folder or a full disk has no room for the side files that an ordinary read needs. The first
            // way of reading keeps the log's index in memory; the second does without a log.
            Database reader(UriOf(file) + (HasLog(file) ? "?vfs=unix-none" : "?immutable=1"), SQLITE_OPEN_READONLY);
            reader.Run("PRAGMA locking_mode = EXCLUSIVE");
            values = reader.ReadRecords();
        } else {
            throw;
        }
    }
}

void KeyValueStore::MoveFileAside() {
    auto aside = file.string() + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
}

void KeyValueStore::WritePending() {
    if (isFileOffLimits) return;
    try {
        if (!database) {
            fs::create_directories(file.parent_path());
            database = std::make_unique<Database>(UriOf(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            database->Run("PRAGMA journal_mode = WAL");
            database->Run("PRAGMA synchronous = NORMAL");
            database->Run("CREATE TABLE IF NOT EXISTS records(key TEXT PRIMARY KEY, value TEXT)");
        }
        database->Run("BEGIN");
        if (isDeletePending) database->Run("DELETE FROM records");
        for (const auto& key : pendingKeys) database->Run("REPLACE INTO records VALUES (?, ?)", {key, values[key]});
        database->Run("COMMIT");
        pendingKeys.clear();
        isDeletePending = hasWriteFailed = false;
    } catch (const std::exception& error) {
        database.reset();
        if (std::exchange(hasWriteFailed, true)) return;
        Log::Error("{} cannot be written ({}); the next save will try again", file.string(), error.what());
    }
}

}  // namespace Engine
