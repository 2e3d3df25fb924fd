#include "playtest/stress/Harm.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Data.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "playtest/Rights.h"
#include "playtest/stress/Child.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Edit = void(Dice& dice, std::string& bytes);

constexpr char PlayerKey[] = "PlayerProgressState";

constexpr const char* Shapes[] = {"null", "true", "7",      "\"\"", "\"text\"", "[]",
                                  "{}",   "[[]]", "[null]", "[{}]", "[1,2]"};
constexpr const char* Extremes[] = {
    "2147483647",
    "2147483647",
    "2147483646",
    "-2147483648",
    "2147483648",
    "9223372036854775807",
    "-9223372036854775808",
    "18446744073709551615",
    "3155378975999999999",
    "3.4e38",
    "-3.4e38",
    "1e300",
    "1e9",
    "1e-40",
    "0.5",
    "0",
    "-1",
    "99",
};

void Cut(Dice& dice, std::string& bytes) {
    bytes.resize(dice.Below(bytes.size()));
}

void Flip(Dice& dice, std::string& bytes) {
    for (int flips = int(dice.Magnitude(1, 12)); flips > 0; --flips) {
        // Most of a database is padding.
        int at = dice.Below(bytes.size());
        for (int tries = dice.Below(30); bytes[at] == 0 && tries > 0; --tries) at = dice.Below(bytes.size());
        bytes[at] ^= char(dice.Chance(0.5) ? 1 << dice.Below(8) : 1 + dice.Below(255));
    }
}

void Collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (!node.is_structured()) return;
    for (auto& child : node) Collect(child, nodes);
}

void Reshape(Dice& dice, std::string& text) {
    auto record = Json::parse(text);
    std::vector<Json*> nodes;
    Collect(record, nodes);
    auto& node = *dice.Pick(nodes);
    if (!node.is_structured() || node.empty() || dice.Chance(0.4)) {
        node = Json::parse(dice.Pick(Shapes));
    } else if (node.is_array() && dice.Chance(0.4)) {
        node.push_back(Json(dice.Pick(node)));
    } else {
        node.erase(std::next(node.begin(), dice.Below(node.size())));
    }
    text = record.dump();
}

void Exaggerate(Dice& dice, std::string& text) {
    auto record = Json::parse(text);
    std::vector<Json*> nodes;
    Collect(record, nodes);
    for (auto* node : nodes) {
        if (node->is_number() && dice.Chance(0.5)) *node = Json::parse(dice.Pick(Extremes));
        if (node->is_boolean() && dice.Chance(0.3)) *node = !node->get<bool>();
    }
    text = record.dump();
}

/// A player record that has come to name another version, or none, wipes the save on purpose.
void AllowWipe(const fs::path& folder, Records& records) {
    Json player;
    try {
        player = Engine::ParseJson(ReadSave(folder)[PlayerKey], PlayerKey);
    } catch (const Engine::ContentError&) {
    }
    const auto version = Json::json_pointer("/version/value");
    if (player.is_object() && (!player.contains(version) || player[version] != Engine::Application::Version()))
        records.clear();
}

template <Edit edit>
void InRecords(Dice& dice, const fs::path& folder, Records& records) {
    Records hit;
    for (int count = int(dice.Magnitude(1, records.size())); count > 0; --count) {
        auto& [key, text] =
            *hit.insert(records.extract(std::next(records.begin(), dice.Below(records.size())))).position;
        edit(dice, text);
        Engine::Log::Info("{} becomes {}", key, text);
    }
    WriteSave(folder, hit);
    AllowWipe(folder, records);
}

/// Valid JSON, nested as deep as no record is: a member before the others, of up to a hundred thousand levels.
void Deepen(Dice& dice, std::string& text) {
    const auto depth = std::size_t(dice.Magnitude(8, 100'000));
    const auto rest = text == "{}" ? "}" : ',' + text.substr(1);
    text = "{\"deep\":" + std::string(depth, '[') + std::string(depth, ']') + rest;
}

/// Values that are no text at all, as another program may leave them.
void Nullify(Dice& dice, const fs::path& folder, Records& records) {
    sqlite3* opened = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> save(opened, sqlite3_close);
    for (int count = int(dice.Magnitude(1, records.size())); count > 0; --count) {
        const auto key = std::next(records.begin(), dice.Below(records.size()))->first;
        char* sql = sqlite3_mprintf("UPDATE records SET value = NULL WHERE key = %Q", key.c_str());
        const int result = sqlite3_exec(save.get(), sql, nullptr, nullptr, nullptr);
        sqlite3_free(sql);
        if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(save.get()));
        Engine::Log::Info("{} becomes NULL", key);
        records.erase(key);
    }
    AllowWipe(folder, records);
}

/// Numbers that a record may hold and no sound one does: enumerations beyond their members, an equipped pair that is
/// not there or not owned, and upgrade levels above every maximum.
void Unsettle(Dice& dice, const fs::path& folder, Records& records) {
    constexpr int Beyond[] = {-1, 3, 7, 9, 99, 2147483647, -2147483647 - 1};
    constexpr int Pairs[] = {-1, 1, 2, 3, 4, 5, 6, 99};
    constexpr int Levels[] = {11, 12, 99, 2147483647};
    Records hit;
    const auto edit = [&](const std::string& key, const char* fresh, const auto& change) {
        if (!dice.Chance(0.6)) return;
        auto record = Json::parse(records.contains(key) ? records[key] : fresh);
        change(record);
        hit[key] = record.dump();
        records.erase(key);
        Engine::Log::Info("{} becomes {}", key, hit[key]);
    };
    edit("SettingsState", "{}", [&](Json& record) { record["language"] = dice.Pick(Beyond); });
    edit("LootboxState", R"({"dataID":"","queue":[]})", [&](Json& record) {
        for (auto& reward : record["queue"]) {
            if (dice.Chance(0.5)) reward["rewardType"] = dice.Pick(Beyond);
        }
        record["queue"].push_back({{"ID", "Coins_Big"}, {"rewardType", dice.Pick(Beyond)}, {"amount", 500}});
    });
    edit("UnderpantsCollectionState", "{}", [&](Json& record) { record["underpantsIdx"]["value"] = dice.Pick(Pairs); });
    for (const auto& [key, text] : Records(records)) {
        if (!key.starts_with("UnderpantsState/")) continue;
        edit(key, "{}", [&](Json& record) {
            for (auto& level : record["modifierLevels"]) {
                if (dice.Chance(0.5)) level["value"] = dice.Pick(Levels);
            }
        });
    }
    WriteSave(folder, hit);
    AllowWipe(folder, records);
}

/// The bytes before and after.
std::pair<std::string, std::string> EditFile(Edit edit, Dice& dice, const fs::path& file) {
    const auto before = (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
    auto after = before;
    edit(dice, after);
    std::ofstream(file, std::ios::binary) << after;
    return {before, after};
}

/// A record counts as hit when its key, its text or the few bytes before them that give their lengths are.
template <Edit edit>
void InFile(Dice& dice, const fs::path& folder, Records& records) {
    constexpr std::size_t LongestLengths = 9;
    SettleSave(folder);
    const auto [before, after] = EditFile(edit, dice, folder / "save.db");
    std::erase_if(records, [&](const auto& record) {
        const auto row = record.first + record.second;
        const auto start = before.find(row) - LongestLengths, size = row.size() + LongestLengths;
        return after.size() < start + size || after.compare(start, size, before, start, size) != 0;
    });
    AllowWipe(folder, records);
}

/// The write-ahead log that a killed game leaves. Whatever was saved after the damaged place falls back to older
/// values.
template <Edit edit>
void InLog(Dice& dice, const fs::path& folder, Records& records) {
    EditFile(edit, dice, folder / "save.db-wal");
    records.clear();
}

/// Half the time the last game has ended in good order.
void MaybeDropLog(Dice& dice, const fs::path& folder) {
    if (dice.Chance(0.5)) SettleSave(folder);
}

/// No file may grow beyond a size, which needs no right to mount a disk.
void FillDisk(Dice& dice, const fs::path& folder, Records&) {
    MaybeDropLog(dice, folder);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = dice.Chance(0.4) ? 0 : dice.Below(100'000);
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

void ForbidWriting(Dice& dice, const fs::path& folder, Records&) {
    MaybeDropLog(dice, folder);
    const auto forbid = [](const fs::path& path) {
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    };
    for (const auto& file : fs::directory_iterator(folder)) forbid(file);
    forbid(folder);

    ObeyFileModes();
    if (std::ofstream(folder / "probe")) throw std::runtime_error("The folder cannot be made read-only");
}

/// Runs the SQL on the save, with the records as the parameters of `insert`, the key first.
void Rebuild(const fs::path& folder, const Records& records, const char* schema, const char* insert) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(folder / (std::string("save.db") + suffix));
    sqlite3* database = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &database);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(database, sqlite3_close);
    if (sqlite3_exec(database, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database));
    for (const auto& [key, text] : records) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, insert, -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_blob(statement, 2, text.data(), int(text.size()), SQLITE_STATIC);
        const int result = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database));
    }
}

/// A save that can be read but never written, as another program might leave it. Nothing in it is lost.
void OtherShape(Dice& dice, const fs::path& folder, Records& records) {
    static constexpr char Plain[] = "INSERT INTO records VALUES (?, CAST(? AS TEXT))";
    static constexpr std::array<std::pair<const char*, const char*>, 4> shapes{{
        {"CREATE TABLE records(key TEXT PRIMARY KEY, value TEXT, since INTEGER NOT NULL)",
         "INSERT INTO records VALUES (?, CAST(? AS TEXT), 1)"},
        {"CREATE TABLE rows(key TEXT, value TEXT); CREATE VIEW records AS SELECT * FROM rows",
         "INSERT INTO rows VALUES (?, CAST(? AS TEXT))"},
        {"CREATE TABLE records(key TEXT PRIMARY KEY, value BLOB) STRICT", "INSERT INTO records VALUES (?, ?)"},
        {"PRAGMA journal_mode = WAL; CREATE TABLE records(key TEXT PRIMARY KEY, value TEXT)", Plain},
    }};
    const auto& [schema, insert] = dice.Pick(shapes);
    Engine::Log::Info("The save becomes: {}", schema);
    Rebuild(folder, records, schema, insert);
    if (insert == Plain) fs::create_directory(folder / "save.db-wal");
}

/// Nothing of the save is read, and nothing is written where the name leads.
void NotARegularFile(Dice& dice, const fs::path& folder, Records& records) {
    const auto file = folder / "save.db";
    fs::remove(file);
    switch (dice.Below(3)) {
        case 0:
            mkfifo(file.c_str(), 0600);
            break;
        case 1:
            fs::create_symlink("/dev/null", file);
            break;
        default:
            fs::create_symlink(folder / "elsewhere" / "save.db", file);
    }
    records.clear();
}

/// Throws unless a second game on the folder refuses to start, saying why.
void StartSecondGame(Dice&, const fs::path& folder) {
    Child second([&] {
        auto program = fs::read_symlink("/proc/self/exe").string();
        std::string command = "serve", option = "--data", data = folder.string();
        char* words[] = {program.data(), option.data(), data.data(), command.data(), nullptr};
        dup2(STDOUT_FILENO, STDERR_FILENO);
        alarm(0);
        if (std::freopen("/dev/null", "r", stdin)) execv(program.c_str(), words);
        throw std::runtime_error("Cannot start " + program);
    });
    bool isRefused = false;
    while (const auto line = second.Hear())
        isRefused = isRefused || line->find("Another game is running") != line->npos;
    if (second.Failure() != "Failed as the log says" || !isRefused) throw std::runtime_error("A second game started");
}

/// As when the folder is deleted to start over while the game runs, which then writes all of its save anew.
void RemoveWhilePlaying(Dice& dice, const fs::path& folder) {
    const auto file = folder / "save.db";
    switch (dice.Below(3)) {
        case 0:
            fs::remove_all(folder);
            break;
        case 1:
            fs::remove(file);
            break;
        default:
            fs::copy_file(file, folder / "older.db");
            fs::rename(folder / "older.db", file);
    }
}

void NoHarm(Dice&, const fs::path&, Records&) {}

}  // namespace

std::span<const Harm> Harms() {
    static constexpr Harm harms[] = {
        {"extremeValues", InRecords<Exaggerate>},
        {"wrongShape", InRecords<Reshape>},
        {"fileCut", InFile<Cut>},
        {"fileFlipped", InFile<Flip>},
        {"recordCut", InRecords<Cut>},
        {"recordFlipped", InRecords<Flip>},
        {"logCut", InLog<Cut>},
        {"logFlipped", InLog<Flip>},
        {"deepRecord", InRecords<Deepen>},
        {"nullRecord", Nullify},
        {"unsoundValue", Unsettle},
        {"fullDisk", FillDisk, false},
        {"readOnly", ForbidWriting, false},
        {"otherShape", OtherShape},
        {"notARegularFile", NotARegularFile},
        {"secondGame", NoHarm, true, StartSecondGame},
        {"removedWhilePlaying", NoHarm, true, RemoveWhilePlaying},
    };
    return harms;
}

}  // namespace Playtest
