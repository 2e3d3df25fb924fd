// The commands `monkey` and `repeat`.
#include <fmt/ranges.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/app/GameEvents.h"
#include "engine/base/Log.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Serve.h"
#include "playtest/stress/Child.h"
#include "playtest/stress/Folders.h"
#include "playtest/stress/Rampage.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Orrikel::Vrom::GameEvents;

/// Counts how often things came up, which shows how far the monkey got.
class Coverage {
public:
    // Sounds are events, so each one counts. The other kinds are states, which Count tallies when
    // they begin.
    void Add(const View& view, const std::vector<std::string>& sounds) {
        Count("scenes", {view.scene});
        Count("menus", {view.menus.begin(), view.menus.end()});
        // Without a hero the set is empty, so the same vehicle counts again once a hero is back.
        Count("vehicles", view.hero ? Names{view.hero->vehicle} : Names{});
        Names buttons;
        // Keeps what follows the last slash. Without a slash, rfind gives npos, which plus 1 is 0,
        // so the whole name stays.
        for (const auto& button : view.buttons) buttons.insert(button.name.substr(button.name.rfind('/') + 1));
        Count("buttons", buttons);
        for (const auto& sound : sounds) ++counts["sounds"][sound];
    }

    std::map<std::string, std::map<std::string, int>> counts;

private:
    using Names = std::set<std::string>;

    // Adds 1 only for a name that the previous call of this kind did not have. Menus seen as {A},
    // {A, B}, {B}, {A} give A 2 and B 1, however long each stays open. A name that is merely still
    // there adds 0.
    void Count(const std::string& kind, const Names& names) {
        for (const auto& name : names) counts[kind][name] += !present[kind].contains(name);
        present[kind] = names;
    }

    std::map<std::string, Names> present;
    // Both handlers hold `this`, so a Coverage must not be copied or moved while they are
    // subscribed.
    Engine::Subscription walls =
        GameEvents::onPlayerEnterWallE.Subscribe([this](bool gives) { ++counts["walls"][gives ? "broken" : "held"]; });
    Engine::Subscription bosses =
        GameEvents::onDefeatBossE.Subscribe([this](const std::string& id) { ++counts["bosses"][id]; });
};

struct Recording {
    std::vector<std::string> serveWords;  ///< The command line of a `serve` that starts as the monkey did.
    std::string commands;
    std::vector<std::string> reports;  ///< The lines of JSON.
    std::optional<std::string> failure;
};

/// Says every command, and after it either its answer or, at the very end, a summary.
void Play(const Driver::Options& options, double minutes, bool withAnswers) {
    // The same seed gives Record the same words for `serveWords`, so that a replay starts from the
    // same save.
    Arguments save(RandomSave(options.seed));
    Driver game(options, TakeSave(save));
    Rampage monkey(game);
    monkey.onCommand = Child::Say;
    Coverage coverage;
    // Game time, not the clock on the wall. With 0 minutes no command is given, and the summary
    // still follows.
    while (monkey.Seconds() < minutes * 60) {
        monkey.Act();
        withAnswers ? Child::Say(Answer(game)) : coverage.Add(monkey.LastView(), game.TakeSounds());
    }
    // Closing comes first, so that CheckLog also sees errors logged on the way out.
    game.Close();
    monkey.CheckLog();
    if (withAnswers) return;
    const Json summary{{"seed", options.seed}, {"fps", options.fps}, {"minutes", minutes}, {"seen", coverage.counts}};
    Child::Say(summary.dump());
}

// Plays in a child, so that a crash ends up in `failure` and the commands heard until then are
// kept. As each is said before it is carried out, the last one may be the culprit.
Recording Record(const Driver::Options& options, Arguments& arguments, bool withAnswers) {
    const double minutes = ParseNumber(arguments.TakeOption("--minutes").value_or("5"), 0, 1e6);
    arguments.RejectRest();

    Recording recording{{"serve", "--seed", fmt::format("{}", options.seed), "--fps", fmt::format("{}", options.fps),
                         "--size", fmt::format("{}x{}", options.size.x, options.size.y), "--scene", options.scene}};
    std::ranges::copy(RandomSave(options.seed), std::back_inserter(recording.serveWords));

    // A child that crashes cannot remove a folder of its own.
    const TemporaryFolder folder;
    auto childOptions = options;
    if (options.dataFolder.empty()) childOptions.dataFolder = folder.path;
    Child child([&] { Play(childOptions, minutes, withAnswers); });
    while (const auto line = child.Hear()) {
        // Answers and the summary are JSON objects and begin with a brace; every other line is
        // taken for a command.
        line->starts_with('{') ? recording.reports.push_back(*line) : void(recording.commands += *line + '\n');
    }
    recording.failure = child.Failure();
    return recording;
}

void PrintReplay(const Recording& recording) {
    std::cout << fmt::format("scripts/playtest {} \"$@\" <<END\n{}END\n", fmt::join(recording.serveWords, " "),
                             recording.commands);
}

/// Feeds the commands to a `serve` in a new process, and tells where it first answers otherwise than was recorded.
std::optional<std::string> Replay(Recording& recording) {
    const TemporaryFolder folder;
    const auto script = folder.path / "commands";
    // The temporary stream is closed at the end of this statement, so the script is complete
    // before the child opens it.
    std::ofstream(script) << recording.commands;
    Child serve([&] {
        auto program = fs::read_symlink("/proc/self/exe").string();
        std::vector<char*> words{program.data()};
        for (auto& word : recording.serveWords) words.push_back(word.data());
        words.push_back(nullptr);
        // A pending alarm outlives execv and would end the new program.
        alarm(0);
        // execv returns only when it fails, so the throw below serves both calls.
        if (std::freopen(script.c_str(), "r", stdin)) execv(program.c_str(), words.data());
        throw std::runtime_error("Cannot start " + program);
    });
    for (const auto& expected : recording.reports) {
        // A process that ends too early yields "nothing", which equals no JSON line and so counts
        // as a difference.
        const auto answer = serve.Hear().value_or("nothing");
        if (answer != expected) return fmt::format("The answer was\n{}\nand is now\n{}", expected, answer);
    }
    // Even with equal answers, the way in which the process ended decides.
    return serve.Failure();
}

// The script goes to standard output in place of the summary, so a failed run can be redirected
// into a file and run.
int Conclude(const Recording& recording, const std::string& summary) {
    if (!recording.failure) {
        std::cout << summary << std::endl;
        return EXIT_SUCCESS;
    }
    PrintReplay(recording);
    Engine::Log::Error("{}. Standard output has the script that replays it.", *recording.failure);
    return EXIT_FAILURE;
}

}  // namespace

int Monkey(const Driver::Options& options, Arguments& arguments) {
    const auto recording = Record(options, arguments, false);
    return Conclude(recording, recording.reports.empty() ? "" : recording.reports.back());
}

int Repeat(const Driver::Options& options, Arguments& arguments) {
    auto recording = Record(options, arguments, true);
    // A failure while recording skips the replays, and the first replay that differs ends them.
    // Either way it lands in `failure`, and Conclude prints the script.
    for (int i = 0; i < 2 && !recording.failure; ++i) recording.failure = Replay(recording);
    return Conclude(recording, Json{{"seed", options.seed}, {"sameAnswers", recording.reports.size()}}.dump());
}

}  // namespace Playtest
