// The command `damage`. Each case harms a copy of a well-used save in one way, and then plays on it.
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Serve.h"
#include "playtest/stress/Child.h"
#include "playtest/stress/Harm.h"
#include "playtest/stress/Rampage.h"

namespace Playtest {
namespace {

namespace fs = std::filesystem;

/// So many seeds in a row share one save, which takes a while to make.
constexpr std::uint64_t CasesPerSave = 50;

bool TellsOfDamage(const std::string& line) {
    return line.starts_with("Saved ") || line.starts_with("A saved record") || line.find("save.db") != line.npos;
}

/// Leaves the files as they are while a game runs, and such that a start changes no record.
void MakeUsedSave(Driver::Options options, const fs::path& folder) {
    const TemporaryFolder played;
    options.dataFolder = played.path;
    Child child([&] {
        Arguments save(RandomSave(options.seed));
        {
            Driver game(options, TakeSave(save));
            Rampage monkey(game);
            while (monkey.Seconds() < 60) monkey.Act();
            monkey.FinishRun();
        }
        Driver game(options);
        game.Step();
        game.SetFocus(false);
        fs::copy(played.path, folder);
    });
    if (const auto failure = child.Failure()) throw std::runtime_error("Making the save: " + *failure);
}

/// Throws unless the game refuses to start, saying what the harm expects, and leaves the save as it was.
void ExpectRefusal(const Harm& harm, const Driver::Options& options) {
    const auto before = ReadSave(options.dataFolder);
    try {
        const Driver game(options);
    } catch (const std::runtime_error& refusal) {
        if (std::string_view(refusal.what()).find(harm.refusal) == std::string_view::npos) throw;
        return ExpectKept("After the refusal", before, ReadSave(options.dataFolder));
    }
    throw std::runtime_error(fmt::format("The game started that should have said: {}", harm.refusal));
}

/// Throws unless the game ends as it plays on, saying what the harm expects, and has written nothing since the harm.
void ExpectEnding(const Harm& harm, Driver& game, Rampage& monkey) {
    const auto folder = game.Settings().dataFolder;
    const auto before = ReadFiles(folder);
    try {
        // Losing focus saves, at the least.
        game.SetFocus(false);
        for (int act = 0; act < 1000; ++act) monkey.Act();
    } catch (const Engine::GameEnds& ending) {
        if (std::string_view(ending.what()).find(harm.ending) == std::string_view::npos) throw;
        game.Close();
        if (ReadFiles(folder) != before) throw std::runtime_error("The game wrote on after it had ended");
        return;
    }
    throw std::runtime_error(fmt::format("The game played on that should have said: {}", harm.ending));
}

void Try(const Harm& harm, const Driver::Options& options) {
    Dice dice(options.seed);
    auto unharmed = ReadSave(options.dataFolder);
    harm.apply(dice, options.dataFolder, unharmed);
    if (harm.refusal) return ExpectRefusal(harm, options);

    Driver game(options);
    game.Step();
    ExpectKept("After the start", unharmed, LiveRecords());

    Rampage monkey(game);
    monkey.isErrorExpected = TellsOfDamage;
    monkey.FinishRun();
    if (harm.whilePlaying) harm.whilePlaying(dice, options.dataFolder);
    if (harm.ending) return ExpectEnding(harm, game, monkey);
    while (dice.Chance(0.98)) monkey.Act();

    if (harm.beforeClosing) harm.beforeClosing(dice, options.dataFolder);
    game.SetFocus(false);
    const auto played = LiveRecords();
    std::optional<TemporaryFolder> left;
    if (harm.isKilled) left.emplace(options.dataFolder);
    try {
        game.Close();
    } catch (const std::runtime_error& ending) {
        // Where the last write cannot land, the game says so as it ends.
        if (harm.isWritable || std::string_view(ending.what()).find("is not kept") == std::string_view::npos) throw;
    }
    game.Restart(0, [&] {
        if (left) {
            for (const char* name : {"save.db", "save.db-wal", "save.db-shm"}) {
                fs::remove(options.dataFolder / name);
                if (fs::exists(left->path / name)) fs::copy_file(left->path / name, options.dataFolder / name);
            }
        }
        if (harm.isWritable) ExpectKept("At the start after that", played, LiveRecords());
        for (const auto& [key, text] : unharmed) {
            if (!LiveRecords().contains(key)) throw std::runtime_error("At the start after that, " + key + " is gone");
        }
    });
    monkey.CheckLog();
}

}  // namespace

int Damage(const Driver::Options& chosen, Arguments& arguments) {
    const int count = int(ParseNumber(arguments.TakeOption("--count").value_or("10"), 1, 1e6));
    const auto only = arguments.TakeOption("--only");
    arguments.RejectRest();
    std::vector<const Harm*> harms;
    for (const auto& harm : Harms()) {
        if (!only || ("," + *only + ",").find(fmt::format(",{},", harm.name)) != std::string::npos)
            harms.push_back(&harm);
    }
    if (harms.empty()) throw std::invalid_argument("--only names none of the harms");

    std::optional<TemporaryFolder> usedSave;
    std::map<std::string, int> cases;
    std::vector<std::uint64_t> failedSeeds;
    for (auto options = chosen; options.seed < chosen.seed + count; ++options.seed) {
        if (!usedSave || options.seed % CasesPerSave == 0) {
            auto maker = chosen;
            maker.seed = options.seed / CasesPerSave + 1;
            MakeUsedSave(maker, usedSave.emplace().path);
        }
        const auto& harm = *harms[options.seed % harms.size()];
        Engine::Log::Info("Seed {}: {}", options.seed, harm.name);
        ++cases[harm.name];

        const TemporaryFolder copy(usedSave->path);
        options.dataFolder = copy.path;
        if (const auto failure = Child([&] { Try(harm, options); }).Failure()) {
            Engine::Log::Error("Seed {}, {}: {}", options.seed, harm.name, *failure);
            failedSeeds.push_back(options.seed);
        }
    }
    std::cout << nlohmann::ordered_json{{"cases", cases}, {"failedSeeds", failedSeeds}} << std::endl;
    return failedSeeds.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace Playtest
