/*
 * Measures what a pair of underpants, an upgrade or a booster is worth by playing the same seeds
 * with and without it. Play collects a sample of single runs from one save, Gain compares two
 * samples run by run, and Worth prints a line of JSON for each thing measured. Samples can be
 * compared only if they have the same seeds in the same order, which holds because each call of
 * Play gets its own copy of the same options.
 */
#include <fmt/ranges.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "core/config/Configurations.h"
#include "playtest/Bot.h"
#include "playtest/RunLog.h"
#include "playtest/Saves.h"
#include "playtest/commands/Commands.h"

namespace Playtest {
namespace {

using namespace Orrikel;
using namespace Orrikel::Vrom;
using Json = nlohmann::ordered_json;
using Sample = std::vector<RunRecord>;

/// One run for each seed from that of the options on, all from the same save.
Sample Play(Driver::Options options, const Veteran& save, int count) {
    Sample sample;
    for (; std::ssize(sample) < count; ++options.seed) {
        // Each run gets a new game, log and bot, so nothing carries over from one seed to the
        // next.
        Driver game(options, save);
        const RunLog log;
        Bot bot(game, Skill::Named("casual"));
        // The bot must not spend coins, or the run would no longer test the save as it was given.
        bot.shops = false;
        if (!bot.PlayUntil([&] { return !log.Runs().empty(); }, 300)) throw std::runtime_error("A run never ended");
        sample.push_back(log.Runs().front());
    }
    return sample;
}

/// The mean before, and the mean gain with its standard error in percent of that.
Json Gain(const Sample& before, const Sample& after, float RunRecord::*figure) {
    const double count = double(before.size());
    double mean = 0, gain = 0, square = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Taken between runs of the same seed, which keeps the luck of the seed out of the error
        // as far as both runs share it.
        const double difference = after[i].*figure - before[i].*figure;
        mean += before[i].*figure / count;
        gain += difference / count;
        square += difference * difference / count;
    }
    // Before of 100 and 200 with after of 110 and 230 differ by 10 and 30: the gain is 20, the
    // mean square 500, and the error sqrt((500 - 400) / 1) = 10. On a mean of 150 that prints a
    // gain of 13.3 and an error of 6.7. The max keeps rounding from putting a tiny negative number
    // under the root when all differences are equal.
    const double error = std::sqrt(std::max(square - gain * gain, 0.0) / (count - 1));
    // Without it the boss is not reached, so its damage has nothing to take a share of.
    if (mean == 0) return {{"before", 0}, {"after", std::lround(gain)}};
    const auto percent = [&](double part) { return std::round(part / mean * 1000) / 10; };
    return {{"before", std::lround(mean)}, {"gain", percent(gain)}, {"error", percent(error)}};
}

}  // namespace

int Worth(const Driver::Options& options, Arguments& arguments) {
    const int pair = int(ParseNumber(arguments.TakeOption("--pair").value_or("0"), 0, 99));
    const int castle = int(ParseNumber(arguments.TakeOption("--castle").value_or("0"), 0, 99));
    // At least 2, since Gain divides by the count less one.
    const int count = int(ParseNumber(arguments.TakeOption("--runs").value_or("40"), 2, 1e4));
    const auto only = arguments.TakeOption("--only");
    arguments.RejectRest();
    const auto wanted = [&](const std::string& what) { return !only || *only == what; };
    std::vector<std::string> names{"pair"};
    for (const auto attribute : Engine::EnumValues<UnderpantsAttribute>()) names.push_back(NameOf(attribute));
    for (const auto booster : Engine::EnumValues<BoosterType>()) names.push_back(NameOf(booster));
    // Checked before any game is played, since the samples take long.
    if (only && std::ranges::find(names, *only) == names.end()) {
        throw std::invalid_argument(fmt::format("--only takes one of {}", fmt::join(names, ", ")));
    }

    const auto report = [](const std::string& what, const Sample& before, const Sample& after) {
        std::cout << Json{{"castle", after[0].castle},
                          {"pair", after[0].pair},
                          {"what", what},
                          {"distance", Gain(before, after, &RunRecord::distance)},
                          {"coins", Gain(before, after, &RunRecord::coins)},
                          {"bossDamage", Gain(before, after, &RunRecord::bossDamage)}}
                  << std::endl;
    };

    const auto play = [&](const Veteran& save) { return Play(options, save, count); };
    // The first pair has none before it to compare with, so nothing is printed for it here.
    if (pair > 0 && wanted("pair")) {
        // The choice a player faces: the old pair with all its upgrades against the new one with
        // none.
        const auto outgrown = play({.castle = castle, .pair = pair - 1, .levels = Veteran::Maxed});
        report("pair", outgrown, play({.castle = castle, .pair = pair}));
    }

    // Upgrades are bought side by side, so each is tried with the others about halfway.
    const Veteran halfway{.castle = castle, .pair = pair, .levels = {3, 3, 3, 3}};
    for (const auto attribute : Engine::EnumValues<UnderpantsAttribute>()) {
        if (!wanted(NameOf(attribute))) continue;
        // Only this attribute differs between the two. For the second one the levels are 3, 0, 3,
        // 3 against 3, 99, 3, 3, and the save cuts the 99 down to the highest there is.
        auto without = halfway, with = halfway;
        without.levels[int(attribute)] = 0;
        with.levels[int(attribute)] = Veteran::Maxed[int(attribute)];
        report(NameOf(attribute), play(without), play(with));
    }

    const auto boosters = Engine::EnumValues<BoosterType>();
    if (std::ranges::none_of(boosters, [&](BoosterType booster) { return wanted(NameOf(booster)); }))
        return EXIT_SUCCESS;
    // Played once and shared by all boosters, and not at all when none is wanted.
    const auto plain = play(halfway);
    for (const auto booster : boosters) {
        if (!wanted(NameOf(booster))) continue;
        auto boosted = halfway;
        boosted.boosters[int(booster)] = 1;
        report(NameOf(booster), plain, play(boosted));
    }
    return EXIT_SUCCESS;
}

}  // namespace Playtest
