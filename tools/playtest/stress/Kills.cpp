// The command `kills`. A child plays and tells of every save before it makes it; the parent kills it and holds the file
// against what it was told.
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

constexpr int KillsPerSave = 10;

/// Says "key text" before every save, and an empty line before every command.
[[noreturn]] void PlayForEver(const Driver::Options& options) {
    Subscription journal;
    const auto keepJournal = [&] {
        journal = Global<KeyValueStore>().OnSaving().Subscribe(
            [](const std::string& key, const std::string& text) { Child::Say(key + ' ' + text); });
    };
    Driver game(options, keepJournal);
    Rampage monkey(game);
    monkey.beforeRestart = keepJournal;
    monkey.onCommand = [](const std::string&) { Child::Say(""); };
    for (;;) monkey.Act();
}

/// What the file must hold, by what the child has said.
struct Journal {
    void Add(const std::string& line) {
        certain = latest;
        if (line.empty()) return;
        const auto space = line.find(' ');
        latest[line.substr(0, space)] = line.substr(space + 1);
    }

    Records certain;
    Records latest = certain;  ///< With the one save that may have been under way.
};

/// True if the kill came between the news of a save and its arrival in the file.
bool KillOnce(const Driver::Options& options) {
    Dice dice(options.seed);
    Journal journal{ReadSave(options.dataFolder)};
    Child child([&] { PlayForEver(options); });

    // Left to chance, a kill would hardly ever fall into a write, so every other one waits for one.
    const bool aimsAtSave = dice.Chance(0.5);
    int linesLeft = dice.Chance(0.1) ? 1 + dice.Below(60) : 60 + dice.Below(1200);
    while (const auto line = child.Hear()) {
        journal.Add(*line);
        if (--linesLeft > 0 || (aimsAtSave && journal.certain == journal.latest && linesLeft > -2000)) continue;
        if (!aimsAtSave) std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(5000)));
        child.Kill();
        break;
    }
    while (const auto line = child.Hear()) journal.Add(*line);
    if (const auto end = child.Failure(); end != strsignal(SIGKILL)) throw std::runtime_error(end.value_or("It ended"));

    const auto found = ReadSave(options.dataFolder);
    if (found == journal.latest) return false;
    ExpectKept("After the kill", journal.certain, found);
    return true;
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
    arguments.RejectRest();

    auto options = chosen;
    std::optional<TemporaryFolder> folder;
    int duringSaves = 0;
    for (int i = 0; i < count; ++i, ++options.seed) {
        Log::Info("Kill with the seed {}", options.seed);
        if (i % KillsPerSave == 0) {
            options.dataFolder = folder.emplace().path;
            Arguments words(RandomSave(chosen.seed + i / KillsPerSave));
            if (const auto save = TakeSave(words)) Driver(options, save).Close();
        }
        duringSaves += KillOnce(options);
        CheckNextStart(options);
    }
    std::cout << nlohmann::ordered_json{{"kills", count}, {"duringSaves", duringSaves}} << std::endl;
    return EXIT_SUCCESS;
}

}  // namespace Playtest
