/*
 * Runs SQL on the save's SQLite file and turns failures into DatabaseError, whose codes tell
 * damage from a full disk or a held file. The methods that send SQL go through Run, which passes
 * SQLite's results to Check, and Check throws for those that are no success. ReadRecords,
 * ExpectNothingElse and TryWriting add tests of their own and throw the same type with the code
 * for damage. UriOf and AsGiven help to name and open the file, and TroubleOf words an error for
 * the player.
 */
#include "engine/storage/SaveDatabase.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/storage/SideFile.h"

namespace Engine {

// Copies the text and both codes out of the connection, so it has to be made while that is still
// open and before another call on it replaces them.
DatabaseError::DatabaseError(sqlite3* connection)
    : runtime_error(sqlite3_errmsg(connection)),
      code(sqlite3_errcode(connection)),
      systemError(sqlite3_system_errno(connection)) {}

DatabaseError::DatabaseError(const std::string& damage) : runtime_error(damage), code(SQLITE_CORRUPT) {}

bool DatabaseError::IsDamage() const {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_CONSTRAINT ||
           code == SQLITE_MISMATCH;
}

std::string DatabaseError::Reason() const {
    return systemError ? std::strerror(systemError) : what();
}

// SQLite hands out a connection even when opening fails, and the reason is read from it. The
// destructor does not run for a constructor that throws, so the connection is closed here, after
// Check has copied the reason.
SaveDatabase::SaveDatabase(const std::string& uri, int flags) {
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    try {
        Check(result);
    } catch (...) {
        sqlite3_close(connection);
        throw;
    }
}

SaveDatabase::~SaveDatabase() {
    sqlite3_close(connection);
}

// Compiles the first statement in `sql` alone. Parameters fill its placeholders in order, counted
// from 1, and are bound without a copy, which holds because the caller's row outlives the
// statement.
std::vector<SaveDatabase::Row> SaveDatabase::Run(const char* sql, const Row& parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (int i = 0; const auto& text : parameters) {
        Check(sqlite3_bind_text(prepared, ++i, text.data(), int(text.size()), SQLITE_STATIC));
    }

    std::vector<Row> rows;
    while (Check(sqlite3_step(prepared)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(prepared); ++i) {
            // The text is asked for before its length, since turning a value into text can change
            // its size. SQL's null becomes an empty string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, i));
            row.emplace_back(text ? text : "", sqlite3_column_bytes(prepared, i));
        }
    }
    return rows;
}

void SaveDatabase::LeaveLog() {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SaveDatabase::Wait() {
    sqlite3_busy_timeout(connection, HeldForAtMostMs);
}

void SaveDatabase::Prepare() {
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run(CreateTable);
}

std::map<std::string, std::string> SaveDatabase::ReadRecords() {
    // Damage to the index would show only later, as writes that fail for ever or that leave old rows behind.
    if (const auto verdict = Run("PRAGMA integrity_check(1)").at(0).at(0); verdict != "ok") {
        throw DatabaseError(verdict.substr(verdict.rfind('\n') + 1));
    }
    std::map<std::string, std::string> records;
    // Gives no row where there is no such table, as in a new file, and that counts as no records.
    // A virtual table also has the type 'table', but its SQL begins otherwise, so it gives 0.
    const auto table =
        Run("SELECT type = 'table' AND sql LIKE 'CREATE TABLE %' FROM sqlite_master WHERE name = 'records'");
    if (table.empty()) return records;
    // A view might never end, and would hide what is written.
    if (table[0][0] != "1") throw DatabaseError("its records are no plain table");
    // A value that is no text at all reads as the text null, which no record is: a record that is damaged, not one
    // that was never saved.
    for (const auto& row : Run("SELECT key, ifnull(value, 'null') FROM records")) records[row[0]] = row[1];
    return records;
}

void SaveDatabase::ExpectNothingElse() {
    // The second name is the index that SQLite makes by itself for the text primary key.
    const auto others =
        Run("SELECT type, name FROM sqlite_master WHERE name NOT IN ('records', 'sqlite_autoindex_records_1')");
    if (!others.empty()) throw DatabaseError(fmt::format("it holds the {} {} too", others[0][0], others[0][1]));
}

void SaveDatabase::TryWriting() {
    // Takes the write lock at once, so a file that is held or read-only fails here. If a later
    // step throws, closing the connection undoes the transaction.
    Run("BEGIN IMMEDIATE");
    Run(CreateTable);
    Run("REPLACE INTO records VALUES ('', '')");
    // A write can succeed and still leave no row, for example where a trigger ignores it, so the
    // row is read back.
    const bool hasArrived = !Run("SELECT 1 FROM records WHERE key = '' AND value = ''").empty();
    Run("ROLLBACK");
    if (!hasArrived) throw DatabaseError("what is written to it does not arrive");
}

int SaveDatabase::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(connection);
    return result;
}

std::string UriOf(const std::string& path) {
    std::string uri = "file:";
    // Escaping every byte keeps ?, # and % in a path from being read as parts of the URI: "a?"
    // becomes "file:%61%3f". The unsigned type keeps bytes above 0x7f from counting as negative.
    for (const unsigned char letter : path) uri += fmt::format("%{:02x}", letter);
    return uri;
}

std::size_t LongestPath() {
    return std::size_t(sqlite3_vfs_find(nullptr)->mxPathname) - std::strlen("-journal");
}

// `name` must be a registered VFS. The copy differs from it in its name and in how it completes
// paths. SQLite keeps pointers to the copy and its name, which stay valid because a static map
// never moves its entries.
const char* AsGiven(const char* name) {
    static std::map<std::string, sqlite3_vfs> copies;
    const auto [copy, isNew] = copies.try_emplace(std::string(name) + "-as-given", *sqlite3_vfs_find(name));
    if (isNew) {
        copy->second.zName = copy->first.c_str();
        copy->second.xFullPathname = [](sqlite3_vfs*, const char* path, int room, char* full) {
            if (int(std::strlen(path)) >= room) return SQLITE_CANTOPEN;
            std::strcpy(full, path);
            return SQLITE_OK;
        };
        sqlite3_vfs_register(&copy->second, 0);
    }
    return copy->first.c_str();
}

std::string TroubleOf(const std::exception& error) {
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    const auto* refused = dynamic_cast<const FileRefused*>(&error);
    // The system's error comes first, as it is the more exact; 0 falls through to SQLite's code.
    // There the low byte is the basic code: 517, a kind of busy, gives 5, SQLITE_BUSY.
    switch (database ? database->systemError : refused ? refused->error : 0) {
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EFBIG:
            return "the save may not grow any larger here";
        case EMFILE:
        case ENFILE:
            return "too many files are open";
        case EACCES:
        case EPERM:
        case EROFS:
            return "the save cannot be written";
    }
    switch (database ? database->code & 0xff : 0) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program holds the save";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return "the save cannot be written";
        default:
            return "the disk cannot be written";
    }
}

}  // namespace Engine
