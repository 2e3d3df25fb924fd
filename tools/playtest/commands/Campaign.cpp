/*
 * Plays the game from its start with a bot until the closing menu appears, and prints one line of
 * JSON for each run and a summary at the end. The RunLog collects the records while the bot drives
 * the game, and the loop waits for the log to grow by one record at a time. The exit status is a
 * success only if the game was finished and no errors were logged by the driver.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "playtest/Bot.h"
#include "playtest/RunLog.h"
#include "playtest/commands/Commands.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t MostRuns = 600;
constexpr double LongestRound = 600;  ///< Seconds from the end of one run to the end of the next.

double Minutes() {
    // Minutes to one decimal: 95 seconds give 15.83, rounded to 16, and so 1.6.
    return std::round(Engine::Time::RealTime() / 6) / 10;
}

Json ToJson(std::size_t number, const RunRecord& run) {
    return {{"run", number},
            {"minute", Minutes()},
            {"tutorial", run.isTutorial},
            {"castle", run.castle},
            {"pair", run.pair},
            {"purchases", run.purchases},
            {"seconds", std::lround(run.seconds)},
            {"distance", std::lround(run.distance)},
            {"coins", std::lround(run.coins)},
            {"topSpeed", std::lround(run.topSpeed)},
            {"walls", run.walls},
            {"record", run.isRecord},
            {"bossHits", run.bossHits},
            {"beatBoss", run.beatBoss},
            {"caughtCarrier", run.caughtCarrier},
            {"hits", run.hits}};
}

/// A player who buys whatever he can has bought nothing only when nothing was affordable.
int LongestDrySpell(const std::vector<RunRecord>& runs) {
    int longest = 0, spell = 0;
    // The last run is left out, as its purchases can only be compared with those of a run after
    // it. Purchases of 3, 3, 3, 4 in ordinary runs make a spell of 2: the third run is followed by
    // a purchase, which sets the count back to 0.
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
        const auto& run = runs[i];
        const bool isDry = !run.isRecord && run.bossHits == 0 && runs[i + 1].purchases == run.purchases;
        spell = isDry && !run.isTutorial ? spell + 1 : 0;
        longest = std::max(longest, spell);
    }
    return longest;
}

Json Summary(const std::vector<RunRecord>& runs, bool isFinished, const std::vector<std::string>& errors) {
    std::vector<int> runsPerCastle;
    std::vector<double> seconds;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // A new castle begins with the first run and after each run that beat a boss. Six runs
        // with wins in the third and the fifth give 3, 2, 1. The first run always adds an entry,
        // so back() is valid below.
        if (i == 0 || runs[i - 1].beatBoss) runsPerCastle.push_back(0);
        ++runsPerCastle.back();
        seconds.push_back(runs[i].seconds);
    }
    std::ranges::sort(seconds);
    return {{"finished", isFinished},
            {"runs", runs.size()},
            {"minutes", Minutes()},
            {"runsPerCastle", runsPerCastle},
            {"medianRunSeconds", seconds.empty() ? 0 : std::lround(seconds[seconds.size() / 2])},
            {"longestDrySpell", LongestDrySpell(runs)},
            {"errors", errors}};
}

}  // namespace

int Campaign(const Driver::Options& options, Arguments& arguments) {
    const auto skill = Skill::Named(arguments.TakeOption("--player").value_or("casual"));
    const bool watchesAds = !arguments.TakeSwitch("--no-ads");
    arguments.RejectRest();

    Driver game(options);
    const RunLog log;
    Bot bot(game, skill);
    bot.watchesAds = watchesAds;

    // A reference, so that the condition below sees the records that are added while the bot
    // plays.
    const auto& runs = log.Runs();
    bool isFinished = false;
    for (std::size_t number = 1; number <= MostRuns && !isFinished; ++number) {
        if (!bot.PlayUntil([&] { return runs.size() == number; }, LongestRound)) {
            Engine::Log::Error("Run {} never ended; the menus are {}", number, Json(SeeMenus()).dump());
            // The summary is still printed, with `finished` false, and the command fails. Reaching
            // MostRuns without the closing menu ends the same way.
            break;
        }
        std::cout << ToJson(number, runs.back()) << std::endl;
        isFinished = std::ranges::count(SeeMenus(), "ThankYouMenu") > 0;
    }

    const auto errors = game.TakeErrors();
    std::cout << Summary(runs, isFinished, errors) << std::endl;
    return isFinished && errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace Playtest
