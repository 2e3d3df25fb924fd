// The save's SQLite file: a connection to it, how it is reached, and what its failures mean.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace Engine {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* connection);
    explicit DatabaseError(const std::string& damage);

    /// Also what a file whose table has another shape gives on writing.
    bool IsDamage() const;
    /// The system's reason, where it gave one, else SQLite's.
    std::string Reason() const;

    int code;
    int systemError = 0;
};

/// The table that holds the records.
inline constexpr char CreateTable[] = "CREATE TABLE IF NOT EXISTS records(key TEXT PRIMARY KEY, value TEXT)";
/// How long another program may hold the file as the game starts or closes.
inline constexpr int HeldForAtMostMs = 3000;

/// A connection. Every failure throws DatabaseError; closing rolls an unfinished transaction back.
class SaveDatabase {
public:
    using Row = std::vector<std::string>;

    /// `uri` as UriOf gives it, with its parameters.
    SaveDatabase(const std::string& uri, int flags);
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;
    ~SaveDatabase();

    std::vector<Row> Run(const char* sql, const Row& parameters = {});
    /// Closing then leaves the log as it is instead of folding it into the file.
    void LeaveLog();
    /// Another program's hold on the file is waited for, for a while.
    void Wait();
    /// Makes it a save, as a new file gets it.
    void Prepare();
    /// Checks the whole file, and throws DatabaseError where it is damaged.
    std::map<std::string, std::string> ReadRecords();
    /// Anything beside the table and the index of its keys, such as a trigger, could act on what is written.
    void ExpectNothingElse();
    /// What a save does, undone at once: a file that can be read but never written is as good as damaged.
    void TryWriting();

private:
    int Check(int result) const;

    sqlite3* connection = nullptr;
};

/// A URI that names the file by every byte of its path.
std::string UriOf(const std::string& path);
/// The longest path that SQLite's own way of opening files takes, with room for the side files' suffixes.
std::size_t LongestPath();
/// SQLite's way of opening files by that name, but taking a path as it is given instead of following every link in
/// it, so that a path through a handle on the folder stays short. Registered once for the process, as SQLite's own.
const char* AsGiven(const char* name);
/// Why a write failed, in a few words for the player.
std::string TroubleOf(const std::exception& error);

}  // namespace Engine
