#include "playtest/stress/Harm.h"

#include <fmt/ranges.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/Runtime.h"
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

/// Valid JSON, as wide as no record is: a member before the others that is a list of up to three hundred thousand
/// objects or an object of as many members, or as many members before the record's own.
void Widen(Dice& dice, std::string& text) {
    const auto width = std::size_t(dice.Magnitude(8, 300'000));
    const int shape = dice.Below(3);
    std::string wide;
    for (std::size_t i = 0; i < width; ++i) wide += shape == 0 ? "{\"a\":1}," : fmt::format("\"wide{}\":1,", i);
    wide.pop_back();
    if (shape == 0) wide = "\"wide\":[" + wide + ']';
    if (shape == 1) wide = "\"wide\":{" + wide + '}';
    const auto rest = text == "{}" ? "}" : ',' + text.substr(1);
    text = '{' + wide + rest;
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

/// Numbers that a record may hold and no sound one does: enumerations beyond their members and an equipped pair that is
/// not there. And numbers that are kept as they are: a pair that is worn and not owned, upgrade levels above every
/// maximum, as a table made shorter leaves them, and booster counts below zero, which must come back byte for byte.
void Unsettle(Dice& dice, const fs::path& folder, Records& records) {
    constexpr int Beyond[] = {-1, 3, 7, 9, 99, 2147483647, -2147483647 - 1};
    constexpr int Pairs[] = {-1, 1, 2, 3, 4, 5, 6, 99};
    constexpr int Levels[] = {11, 12, 99, 2147483647};
    constexpr int Below[] = {-1, -5, -2147483647 - 1};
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
    // Only the counts change in the text, the last member, so that the rest is as the game writes it.
    if (const auto inventory = records.find("InventoryState"); inventory != records.end() && dice.Chance(0.6)) {
        auto& [key, text] = *inventory;
        auto boosters = Json::parse(text).at("boosters");
        for (auto& count : boosters) {
            if (dice.Chance(0.5)) count["value"] = dice.Pick(Below);
        }
        text = hit[key] = text.substr(0, text.rfind("\"boosters\":")) + "\"boosters\":" + boosters.dump() + '}';
        Engine::Log::Info("{} becomes {}", key, text);
    }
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

/// What SQLite reads first, so that it takes the file for no database at all; every record is still whole in it.
void Junk(Dice& dice, const fs::path& folder) {
    std::fstream(folder / "save.db", std::ios::in | std::ios::out | std::ios::binary).seekp(dice.Below(16)) << "junk";
}

/// No file may grow beyond a size, which needs no right to mount a disk.
void FillDisk(Dice& dice, const fs::path& folder, Records&) {
    MaybeDropLog(dice, folder);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = dice.Chance(0.4) ? 0 : dice.Below(100'000);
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

/// Starts a game on the folder in a process of its own, which ends at once if it starts; whether it refused to start,
/// saying `why`. Throws when it failed in another way.
bool IsRefused(const fs::path& folder, std::string_view why) {
    Child game([&] {
        auto program = fs::read_symlink("/proc/self/exe").string();
        std::string command = "serve", option = "--data", data = folder.string();
        char* words[] = {program.data(), option.data(), data.data(), command.data(), nullptr};
        dup2(STDOUT_FILENO, STDERR_FILENO);
        alarm(0);
        if (std::freopen("/dev/null", "r", stdin)) execv(program.c_str(), words);
        throw std::runtime_error("Cannot start " + program);
    });
    bool isSaid = false;
    while (const auto line = game.Hear()) isSaid = isSaid || line->find(why) != line->npos;
    const auto failure = game.Failure();
    if (failure && (*failure != "Failed as the log says" || !isSaid)) {
        throw std::runtime_error("A game on the folder failed: " + *failure);
    }
    return failure.has_value();
}

/// Throws unless a game started on the folder refuses to start, with a line that holds `refusal`.
void ExpectRefusal(const fs::path& folder, const std::string& refusal) {
    if (!IsRefused(folder, refusal)) throw std::runtime_error("A game started that should have said: " + refusal);
}

/// Throws unless a second game on the folder refuses to start, saying why.
void StartSecondGame(Dice&, const fs::path& folder) {
    ExpectRefusal(folder, "Another game is running");
}

/// Another program's hold on the save, for as long as the result is kept.
std::shared_ptr<sqlite3> Hold(const fs::path& folder, const char* sql) {
    sqlite3* other = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &other);
    std::shared_ptr<sqlite3> hold(other, sqlite3_close);
    if (sqlite3_exec(other, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(other));
    return hold;
}

/// Ends the hold in a while, as the game plays on, and then does the rest.
void Release(std::shared_ptr<sqlite3> hold, double seconds, const std::function<void()>& then) {
    std::thread([hold = std::move(hold), seconds, then]() mutable {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        hold.reset();
        then();
    }).detach();
}

/// As when a backup or a database browser has the save open as the game starts: the game waits a few seconds for it,
/// and refuses to start if it is held longer. The save is a copy, as the game that plays on holds the folder.
void HoldAtStart(Dice& dice, const fs::path& folder) {
    const TemporaryFolder copy(folder);
    auto hold = Hold(copy.path, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM records");
    const bool isLetGo = dice.Chance(0.5);
    std::optional<std::thread> letGo;
    if (isLetGo)
        letGo.emplace([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            hold.reset();
        });
    const bool isRefused = IsRefused(copy.path, "held by another program");
    if (letGo) letGo->join();
    if (isRefused == isLetGo) throw std::runtime_error(isRefused ? "The game did not wait" : "The game started");
    hold.reset();
    const auto before = ReadSave(folder), after = ReadSave(copy.path);
    if (!isLetGo) ExpectKept("After the refusal", before, after);
}

/// Another program holds the file for a moment, so that a write fails, and then a side file that SQLite may need is
/// no regular file: the file that the game opens anew must get all of its save.
void HoldWhilePlaying(Dice& dice, const fs::path& folder) {
    const auto odd = folder / (std::string("save.db") + dice.Pick(std::array{"-journal", "-wal", "-shm"}));
    Release(Hold(folder, "BEGIN IMMEDIATE"), 0.2 + dice.Below(10) / 10.0, [odd] {
        std::error_code taken;
        fs::create_directory(odd, taken);
    });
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

/// A lock that cannot be had, on a copy of the folder: a game started there must not play without it, nor touch the
/// save.
void SpoilLock(Dice& dice, const fs::path& folder) {
    const TemporaryFolder copy(folder);
    const auto lock = copy.path / "lock";
    fs::remove(lock);
    const char* reason = "it is a link";
    switch (dice.Below(4)) {
        case 0:
            fs::create_symlink(copy.path / "elsewhere", lock);
            break;
        case 1:
            fs::create_symlink("/dev/null", lock);
            break;
        case 2:
            fs::create_directory(lock);
            reason = "it is no regular file";
            break;
        default:
            mkfifo(lock.c_str(), 0600);
            reason = "it is no regular file";
    }
    Engine::Log::Info("The lock is made so that {}", reason);
    const auto before = ReadFiles(copy.path);
    ExpectRefusal(copy.path, fmt::format("{} cannot be held ({})", lock.string(), reason));
    if (ReadFiles(copy.path) != before || fs::exists(copy.path / "elsewhere"))
        throw std::runtime_error("The game that did not start has written in the folder");
}

constexpr char OtherProgramsText[] = "another program's\n";

/// What another program, or a careless hand, may put in place of the consent answer or the events: the game must read
/// and write nothing through it, wait on nothing, and play on.
void SpoilSideFiles(Dice& dice, const fs::path& folder, Records&) {
    const std::vector<const char*> names = dice.Pick(std::array<std::vector<const char*>, 3>{
        {{"consent.txt"}, {"analytics.jsonl"}, {"consent.txt", "analytics.jsonl"}}});
    fs::create_directory(folder / "elsewhere");
    for (const char* name : names) {
        const auto file = folder / name, target = folder / "elsewhere" / name;
        fs::remove(file);
        switch (dice.Below(4)) {
            case 0:
                std::ofstream(target) << OtherProgramsText;
                fs::create_symlink(target, file);
                break;
            case 1:
                fs::create_symlink("/dev/zero", file);
                break;
            case 2:
                mkfifo(file.c_str(), 0600);
                break;
            default:
                fs::create_directory(file);
        }
        Engine::Log::Info("{} becomes {}", name, fs::is_symlink(file) ? fs::read_symlink(file).string() : "odd");
    }
}

void ExpectNothingWrittenThrough(Dice&, const fs::path& folder) {
    for (const auto& [name, text] : ReadFiles(folder / "elsewhere")) {
        if (text != OtherProgramsText) throw std::runtime_error("The game has written through the link to " + name);
    }
}

/// Whether the process has taken over the signal with which a terminal asks a program to end; throws once it has ended.
bool HandlesInterrupt(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    bool handles = false, hasEnded = true;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("State:")) hasEnded = line.find('Z') != line.npos;
        if (line.starts_with("SigCgt:")) handles = std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGINT - 1));
    }
    if (hasEnded) throw std::runtime_error("The game ended before its window opened");
    return handles;
}

/// The real game, as a desktop starts it with that environment in an empty working folder, closed as soon as its
/// window is open. Throws unless it started and closed cleanly, writing nothing into the working folder.
std::vector<std::string> PlayFromDesktop(const fs::path& work, const std::map<std::string, std::string>& environment) {
    const auto program = fs::read_symlink("/proc/self/exe").parent_path() / "flumbrix";
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
        if (!environment.contains(std::string(name)) && name != "HOME" && name != "XDG_DATA_HOME" &&
            !name.starts_with("SDL_"))
            variables.emplace_back(*variable);
    }
    for (const auto& [name, value] : environment) variables.push_back(name + '=' + value);
    std::vector<char*> pointers;
    for (auto& variable : variables) pointers.push_back(variable.data());
    pointers.push_back(nullptr);

    // The game is ended, as hung, if it takes too long.
    Child game([&] {
        dup2(STDOUT_FILENO, STDERR_FILENO);
        if (chdir(work.c_str()) == 0 && std::freopen("/dev/null", "r", stdin))
            execle(program.c_str(), program.c_str(), nullptr, pointers.data());
        throw std::runtime_error("Cannot start " + program.string());
    });
    Child::ShowLife();
    while (!HandlesInterrupt(game.Id())) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(game.Id(), SIGINT);
    std::vector<std::string> said;
    while (const auto line = game.Hear()) said.push_back(*line);
    if (const auto failure = game.Failure())
        throw std::runtime_error(
            fmt::format("The game started as from a desktop: {}: {}", *failure, fmt::join(said, " / ")));
    if (!fs::is_empty(work)) throw std::runtime_error("The game has written into its working folder");
    return said;
}

/// A home that is empty, relative or missing, or a data home that is relative: the game must neither follow the
/// working folder nor make a home, and must keep its save where the environment says, or nowhere.
void StartWithOddHome(Dice& dice, const fs::path&) {
    const TemporaryFolder scratch;
    const auto work = scratch.path / "work", home = scratch.path / "home", missing = scratch.path / "missing";
    fs::create_directories(work);
    fs::create_directories(home);
    const std::array<std::map<std::string, std::string>, 5> environments{{
        {{"HOME", ""}},
        {{"HOME", "relative"}},
        {{"HOME", missing}},
        {{"HOME", home}, {"XDG_DATA_HOME", "relative"}},
        {{"HOME", home}, {"XDG_DATA_HOME", ""}},
    }};
    const auto& environment = dice.Pick(environments);
    const bool hasHome = environment.at("HOME") == home.string();
    Engine::Log::Info("The game starts with HOME={}{}", environment.at("HOME"),
                      environment.contains("XDG_DATA_HOME") ? " XDG_DATA_HOME=" + environment.at("XDG_DATA_HOME") : "");
    const bool hadRootFolder = fs::exists("/.local/share/Orrikel");

    const auto said = PlayFromDesktop(work, environment);
    const auto noFolder = std::ranges::count_if(
        said, [](const std::string& line) { return line.find("There is no folder for the save") != line.npos; });
    if (noFolder != (hasHome ? 0 : 1))
        throw std::runtime_error(fmt::format("It said {} times that there is no folder", noFolder));
    if (hasHome && !fs::exists(home / ".local/share/Orrikel/Flumbrix/save.db"))
        throw std::runtime_error("The save is not in the home's data folder");
    if (fs::exists(missing) || (!hadRootFolder && fs::exists("/.local/share/Orrikel")))
        throw std::runtime_error("The game has made a folder outside its home");
}

/// A side file that SQLite may use is no regular file. The records are all in the file itself, and are kept.
void OddSideFile(Dice& dice, const fs::path& folder, Records&) {
    SettleSave(folder);
    const auto path = folder / (std::string("save.db") + dice.Pick(std::array{"-journal", "-wal", "-shm"}));
    switch (dice.Below(3)) {
        case 0:
            mkfifo(path.c_str(), 0600);
            break;
        case 1:
            fs::create_directory(path);
            break;
        default:
            fs::create_symlink(folder / "elsewhere", path);
    }
}

/// The file holds more than its table, which could act on what is read or written. Nothing in it is lost.
void ExtraSchema(Dice& dice, const fs::path& folder, Records& records) {
    constexpr const char* Extras[] = {
        "CREATE TRIGGER swallow BEFORE INSERT ON records BEGIN SELECT RAISE(IGNORE); END",
        "CREATE TRIGGER endless BEFORE INSERT ON records BEGIN SELECT count(*) FROM (WITH RECURSIVE n(i) AS "
        "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); END",
        "CREATE VIEW other AS SELECT * FROM records",
        "CREATE INDEX byValue ON records(value)",
        "CREATE TABLE other(key TEXT)",
    };
    const char* extra = dice.Pick(Extras);
    Engine::Log::Info("The save gets: {}", extra);
    Rebuild(folder, records, "PRAGMA journal_mode = WAL; CREATE TABLE records(key TEXT PRIMARY KEY, value TEXT)",
            "INSERT INTO records VALUES (?, CAST(? AS TEXT))");
    Hold(folder, extra);
}

/// As after one run of the game as root: the save is the player's no more, though the folder still is.
void ForbidWritingTheFile(Dice&, const fs::path& folder, Records&) {
    SettleSave(folder);
    fs::permissions(folder / "save.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ObeyFileModes();
}

/// The data folder lies deeper than SQLite's own way of opening files reaches, behind a link of a short name.
void BuryFolder(Dice& dice, const fs::path& folder, Records&) {
    auto deep = fs::path(folder.string() + BuriedSuffix);
    for (const auto length = std::size_t(500 + dice.Below(2000)); deep.string().size() < length;)
        deep /= std::string(50 + dice.Below(200), 'd');
    fs::create_directories(deep.parent_path());
    fs::rename(folder, deep);
    fs::create_directory_symlink(deep, folder);
}

/// The log and its index are deleted while the game runs, which goes on writing into the deleted log.
void RemoveLogWhilePlaying(Dice&, const fs::path& folder) {
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(folder / (std::string("save.db") + suffix));
}

/// A damaged file while no file may grow: the new file cannot be written, and the damaged one must stay in place.
void DamageOnFullDisk(Dice& dice, const fs::path& folder, Records&) {
    MaybeDropLog(dice, folder);
    Junk(dice, folder);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = dice.Below(4096);
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// A kill came once the new file that replaces a damaged one was made durable, before or after the damaged one was
/// moved aside, but before the new one was put in its place.
void CutReplacing(Dice& dice, const fs::path& folder, Records&) {
    SettleSave(folder);
    fs::copy_file(folder / "save.db", folder / "save.db.ready");
    Junk(dice, folder);
    if (dice.Chance(0.5)) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const auto part = folder / (std::string("save.db") + suffix);
            if (fs::exists(part)) fs::rename(part, part.string() + ".damaged");
        }
    }
}

/// As when the folder, or its lock alone, is deleted or moved away while the game runs, and another game starts there:
/// the first must write nothing more, and end saying why. The other holds the folder until this case ends.
void TakeOverWhilePlaying(Dice& dice, const fs::path& folder) {
    switch (dice.Below(3)) {
        case 0:
            fs::remove(folder / "lock");
            break;
        case 1:
            fs::remove_all(folder);
            break;
        default:
            fs::rename(folder, folder.string() + ".moved");
    }
    static std::optional<Child> other;
    other.emplace([folder] {
        const Engine::Runtime second({.dataFolder = folder});
        Child::Say("holding");
        pause();
    });
    if (other->Hear() != "holding") throw std::runtime_error("The other game did not start");
}

/// Another program holds the save as the game closes, for less time than the game waits for its last write.
void HoldWhileClosing(Dice& dice, const fs::path& folder) {
    Release(Hold(folder, "BEGIN IMMEDIATE"), 0.2 + dice.Below(20) / 10.0, [] {});
}

/// Whatever the umask, the game makes its files such that their owner can read and write them, and keeps the save.
void SetUmask(Dice& dice, const fs::path&, Records&) {
    const auto mask = dice.Pick(std::array<mode_t, 4>{0222, 0277, 0077, 0002});
    Engine::Log::Info("The umask becomes {:o}", mask);
    umask(mask);
    ObeyFileModes();
}

void ExpectOwnersFiles(Dice&, const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto owners = fs::perms::owner_read | fs::perms::owner_write;
        if ((entry.status().permissions() & owners) != owners)
            throw std::runtime_error(entry.path().string() + " is not the owner's to read and write");
        if (entry.path().string().find(".damaged") != std::string::npos)
            throw std::runtime_error("The save was set aside: " + entry.path().string());
    }
}

/// The save is also another folder's, as a copy that links or a tool that merges duplicate files leaves it. The other
/// name must be left as it was.
void LinkSave(Dice& dice, const fs::path& folder, Records&) {
    MaybeDropLog(dice, folder);
    fs::create_directories(folder / "elsewhere");
    fs::create_hard_link(folder / "save.db", folder / "elsewhere" / "save.db");
    fs::copy_file(folder / "save.db", folder / "elsewhere" / "before");
}

void ExpectOtherNameUntouched(Dice&, const fs::path& folder) {
    const auto files = ReadFiles(folder / "elsewhere");
    if (files.at("save.db") != files.at("before")) throw std::runtime_error("The game has written the other name");
}

/// A damaged save on a small disk with little room left: until its replacement holds every record in itself, the
/// damaged file must stay in place. The disk is mounted for this case's processes alone.
void DamageOnSmallDisk(Dice& dice, const fs::path& folder, Records&) {
    MaybeDropLog(dice, folder);
    Junk(dice, folder);
    const TemporaryFolder aside(folder);
    std::uintmax_t used = 0;
    for (const auto& entry : fs::directory_iterator(folder)) used += entry.is_regular_file() ? entry.file_size() : 0;
    const auto size = fmt::format("size={}k", used / 1024 + 1024);
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot make a small disk: {}", std::strerror(errno)));
    fs::copy(aside.path, folder, fs::copy_options::recursive);
    struct statvfs disk {};
    statvfs(folder.c_str(), &disk);
    const auto free = std::uintmax_t(disk.f_bavail) * disk.f_bsize, room = std::uintmax_t(dice.Below(256)) * 1024;
    Engine::Log::Info("The disk has {} KiB left", std::min(free, room) / 1024);
    if (free > room) std::ofstream(folder / "filler") << std::string(free - room, 'f');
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
        {"wideRecord", InRecords<Widen>},
        {"nullRecord", Nullify},
        {"unsoundValue", Unsettle},
        {"fullDisk", FillDisk, false},
        {"readOnly", ForbidWriting, false, nullptr, false, "cannot be written (Permission denied)"},
        {"otherShape", OtherShape},
        {"notARegularFile", NotARegularFile},
        {"secondGame", NoHarm, true, StartSecondGame},
        {"removedWhilePlaying", NoHarm, true, RemoveWhilePlaying},
        {"damagedOnFullDisk", DamageOnFullDisk, false},
        {"cutWhileReplacing", CutReplacing},
        {"heldWhilePlaying", NoHarm, false, HoldWhilePlaying},
        {"oddSideFile", OddSideFile},
        {"logRemovedWhilePlaying", NoHarm, true, RemoveLogWhilePlaying, true},
        {"extraSchema", ExtraSchema},
        {"fileNotWritable", ForbidWritingTheFile},
        {"heldAtStart", NoHarm, true, HoldAtStart},
        {"buriedFolder", BuryFolder},
        {"oddLock", NoHarm, true, SpoilLock},
        {"oddConsentOrEvents", SpoilSideFiles, true, ExpectNothingWrittenThrough},
        {"oddHome", NoHarm, true, StartWithOddHome},
        {"takenOverWhilePlaying", NoHarm, false, TakeOverWhilePlaying, false, nullptr, "Another game is running"},
        {"heldWhileClosing", NoHarm, true, nullptr, false, nullptr, nullptr, HoldWhileClosing},
        {"oddUmask", SetUmask, true, ExpectOwnersFiles},
        {"hardLinked", LinkSave, true, ExpectOtherNameUntouched},
        {"damagedOnSmallDisk", DamageOnSmallDisk, false},
    };
    return harms;
}

}  // namespace Playtest
