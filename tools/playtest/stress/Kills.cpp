// The command `kills`. A child plays and tells of every record that it hands to the store and of every commit; the
// parent kills it and holds the file against what it was told.
#include <limits.h>
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Serve.h"
#include "playtest/stress/Child.h"
#include "playtest/stress/Folders.h"
#include "playtest/stress/Rampage.h"

namespace Playtest {
namespace {

using namespace Engine;
using Json = nlohmann::json;

constexpr int KillsPerSave = 10;
constexpr int LongestAimedWait = 50'000;  ///< Lines.
/// About as many as the commit of a purchase or a settlement makes; a stop beyond its writes falls into a later commit.
constexpr int LogWritesInACommit = 4;
constexpr char Commit[] = "=", Aimed[] = "!";

/// What a kill may be aimed at: the moment after the first record of one has been handed to the store.
enum class Aim { Anywhere, Purchase, Settlement };

/// A member of a record, which may be missing, as it is before the first save.
template <class T>
T Member(const std::string& record, const char* pointer, T fallback) {
    const auto json = Json::parse(record, nullptr, false);
    return json.is_object() ? json.value(Json::json_pointer(pointer), fallback) : fallback;
}

float Coins(const std::string& inventory) {
    return Member(inventory, "/coins/value", 0.0f);
}

bool IsOwned(const std::string& pair) {
    return Member(pair, "/isBought/value", false);
}

/// Whether handing `text` over in place of `former` begins what is aimed at. A purchase or an upgrade spends coins or
/// owns a pair; a settlement, like a lootbox, pays coins, or it records the castle's progress.
bool Begins(Aim aim, const std::string& key, const std::string& former, const std::string& text) {
    const bool isInventory = key == "InventoryState";
    if (aim == Aim::Purchase) {
        return (isInventory && Coins(text) < Coins(former)) ||
               (key.starts_with("UnderpantsState/") && IsOwned(text) && !IsOwned(former));
    }
    return aim == Aim::Settlement && ((isInventory && Coins(text) > Coins(former)) || key == "GameplayProgressState");
}

/// Runs `onWrite` before each write that SQLite makes to the log of a save, in this process.
class LogWrites {
public:
    explicit LogWrites(std::function<void()> onWrite) {
        auto* files = sqlite3_vfs_find(nullptr);
        written = reinterpret_cast<Pwrite>(files->xGetSystemCall(files, "pwrite64"));
        if (!written || files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Write))) {
            throw std::runtime_error("SQLite writes its files in an unknown way");
        }
        LogWrites::onWrite = std::move(onWrite);
    }

private:
    using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);

    static ssize_t Write(int file, const void* bytes, size_t size, off_t offset) {
        std::string path(PATH_MAX, '\0');
        path.resize(
            std::max<ssize_t>(readlink(fmt::format("/proc/self/fd/{}", file).c_str(), path.data(), PATH_MAX), 0));
        if (path.ends_with("-wal")) onWrite();
        return written(file, bytes, size, offset);
    }

    static inline Pwrite written = nullptr;
    static inline std::function<void()> onWrite;
};

/// Says "key text" for every record handed to the store, "=" before every commit, and an empty line before every
/// command. Aimed, it says "!" and stops to wait for the kill: if `stops`, at the next of these lines after the first
/// record of what it aims at; otherwise inside the commit that follows, before its write number `writesBefore` to
/// the log.
[[noreturn]] void PlayForEver(const Driver::Options& options, Aim aim, bool stops, int writesBefore) {
    Bag journal;
    bool isArmed = false;
    int writesLeft = -1;  // Till the write in a commit at which it stops.
    const auto stop = [] {
        Child::Say(Aimed);
        raise(SIGSTOP);
    };
    const auto tell = [&](const std::string& line) {
        if (std::exchange(isArmed, false)) stops ? stop() : void(writesLeft = writesBefore);
        Child::Say(line);
    };
    const LogWrites logWrites([&] {
        if (writesLeft >= 0 && writesLeft-- == 0) stop();
    });
    const auto keepJournal = [&] {
        auto& store = Global<KeyValueStore>();
        journal.Clear();
        journal += store.OnSaving().Subscribe([&](const std::string& key, const std::string& text) {
            const bool begins = !isArmed && Begins(aim, key, store.Load(key), text);
            tell(key + ' ' + text);
            isArmed = isArmed || begins;
        });
        journal += store.OnCommitting().Subscribe([&] { tell(Commit); });
    };
    Driver game(options, keepJournal);
    Rampage monkey(game);
    monkey.beforeRestart = keepJournal;
    monkey.onCommand = [&](const std::string&) { tell(""); };
    for (;;) monkey.Act();
}

/// What the file must hold, by what the child has said.
struct Journal {
    void Add(const std::string& line) {
        if (line == Aimed) return;  // It may come in the middle of a commit.
        certain = latest;           // Otherwise the child says nothing while it writes.
        if (line == Commit) {
            for (auto& [key, text] : handed) latest[key] = std::move(text);
            handed.clear();
        } else if (const auto space = line.find(' '); space != line.npos) {
            handed[line.substr(0, space)] = line.substr(space + 1);
        }
    }

    Records certain;
    Records latest = certain;  ///< With the commit that may have been under way.
    Records handed;            ///< Since that commit.
};

std::string FirstDifference(const Records& found, const Records& expected) {
    for (const auto& [key, text] : expected) {
        if (!found.contains(key)) return key + " is gone";
        if (found.at(key) != text) return fmt::format("{} is {} instead of {}", key, found.at(key), text);
    }
    return "there are other records";
}

struct Outcome {
    bool isDuringCommit = false;  ///< The kill came between the start of a commit and its end.
    bool isAimed = false;         ///< The kill came at the moment aimed at.
};

Outcome KillOnce(const Driver::Options& options, Aim aim) {
    Dice dice(options.seed);
    Journal journal{ReadSave(options.dataFolder)};
    // Half the aimed kills come at that moment; the others inside the commit that follows it.
    const bool stops = aim != Aim::Anywhere && dice.Chance(0.5);
    const int writesBefore = aim == Aim::Anywhere ? 0 : dice.Below(LogWritesInACommit);
    Child child([&] { PlayForEver(options, aim, stops, writesBefore); });

    Outcome outcome;
    if (aim != Aim::Anywhere) {
        for (int linesLeft = LongestAimedWait; const auto line = child.Hear();) {
            journal.Add(*line);
            outcome.isAimed = *line == Aimed;
            if (outcome.isAimed || --linesLeft == 0) break;
        }
    } else {
        // Left to chance, a kill would hardly ever fall into a write, so every other one waits for one.
        const bool aimsAtCommit = dice.Chance(0.5);
        int linesLeft = dice.Chance(0.1) ? 1 + dice.Below(60) : 60 + dice.Below(1200);
        while (const auto line = child.Hear()) {
            journal.Add(*line);
            const bool isCommitting = journal.certain != journal.latest;
            if (--linesLeft > 0 || (aimsAtCommit && !isCommitting && linesLeft > -2000)) continue;
            if (!aimsAtCommit) std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(5000)));
            break;
        }
    }
    child.Kill();
    while (const auto line = child.Hear()) journal.Add(*line);
    if (const auto end = child.Failure(); end != strsignal(SIGKILL)) throw std::runtime_error(end.value_or("It ended"));

    // A commit lands whole or not at all.
    const auto found = ReadSave(options.dataFolder);
    if (found == journal.latest) return outcome;
    if (found != journal.certain) {
        throw std::runtime_error(
            "After the kill, the file holds part of a commit: " + FirstDifference(found, journal.latest) + ", and " +
            FirstDifference(found, journal.certain));
    }
    outcome.isDuringCommit = true;
    return outcome;
}

/// On a copy, so that the next victim too starts from what a kill has left.
void CheckNextStart(Driver::Options options) {
    const TemporaryFolder copy(options.dataFolder);
    options.dataFolder = copy.path;
    Child child([&] {
        Driver game(options);
        Rampage(game).FinishRun();
    });
    if (const auto failure = child.Failure()) throw std::runtime_error("The next start: " + *failure);
}

}  // namespace

int Kills(const Driver::Options& chosen, Arguments& arguments) {
    const int count = int(ParseNumber(arguments.TakeOption("--count").value_or("10"), 1, 1e6));
    const auto aimName = arguments.TakeOption("--aim").value_or("anywhere");
    const std::map<std::string, Aim> aims{
        {"anywhere", Aim::Anywhere}, {"purchase", Aim::Purchase}, {"settlement", Aim::Settlement}};
    if (!aims.contains(aimName)) throw std::invalid_argument("--aim is anywhere, purchase or settlement");
    arguments.RejectRest();

    auto options = chosen;
    std::optional<TemporaryFolder> folder;
    int duringCommits = 0, aimed = 0;
    for (int i = 0; i < count; ++i, ++options.seed) {
        Log::Info("Kill with the seed {}", options.seed);
        if (i % KillsPerSave == 0) {
            options.dataFolder = folder.emplace().path;
            Arguments words(RandomSave(chosen.seed + i / KillsPerSave));
            if (const auto save = TakeSave(words)) Driver(options, save).Close();
        }
        const auto outcome = KillOnce(options, aims.at(aimName));
        duringCommits += outcome.isDuringCommit;
        aimed += outcome.isAimed;
        CheckNextStart(options);
    }
    std::cout << nlohmann::ordered_json{{"kills", count}, {"duringCommits", duringCommits}, {"aimed", aimed}}
              << std::endl;
    if (aimName != "anywhere" && (aimed == 0 || duringCommits == 0)) {
        Log::Error(
            "No kill fell during a commit of what was aimed at, so none showed that it lands whole or not at all");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace Playtest
