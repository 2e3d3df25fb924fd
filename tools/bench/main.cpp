// Measures the game against a bare SDL loop and prints the figures as JSON; docs/bench.md explains them.
// With arguments it is one of its own child processes.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "Process.h"
#include "Trials.h"
#include "playtest/Driver.h"

namespace Bench {
namespace {

using Samples = std::vector<double>;

constexpr int Starts = 5;
/// The bare loop takes its turns among the game's frames, so that a busy machine slows both alike.
constexpr int FramesPerBareFrame = 8;
/// A scene change is the frames from this many before the new scene's first to this many after it.
constexpr std::ptrdiff_t ChangeLead = 3, ChangeTail = 30;

double Mean(const Samples& samples) {
    return std::reduce(samples.begin(), samples.end()) / double(samples.size());
}

double Percentile(Samples samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(std::size_t(double(samples.size() - 1) * percent / 100));
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

/// Of the frames that the hero spends between those two shares of his way.
Samples OnCourse(const std::vector<Frame>& frames, double Frame::*time, float from = 0, float to = 1) {
    const float length = std::ranges::max(frames, {}, &Frame::courseX).courseX;
    Samples samples;
    for (const auto& frame : frames) {
        if (frame.courseX > from * length && frame.courseX <= to * length) samples.push_back(frame.*time);
    }
    return samples;
}

double LongestStall(const std::vector<Frame>& frames) {
    double longest = 0;
    for (std::ptrdiff_t first = ChangeLead; first + ChangeTail < std::ssize(frames); ++first) {
        if (!frames[first].beginsScene) continue;
        for (auto i = first - ChangeLead; i <= first + ChangeTail; ++i) longest = std::max(longest, frames[i].whole);
    }
    return longest;
}

double SecondsToFirstFrame(std::vector<std::string> command) {
    std::optional<Child> child;  // Its ending is not timed.
    return SecondsOf([&] { child.emplace(std::move(command)).Read(); });
}

/// The medians for the bare loop and for the game.
std::pair<double, double> TimeStarts() {
    const auto folder = Playtest::MakeTemporaryFolder();
    PrepareSave(folder);
    Samples bare, game;
    for (int i = 0; i < Starts; ++i) {
        bare.push_back(SecondsToFirstFrame({"bare_loop"}));
        game.push_back(SecondsToFirstFrame({"bench", "start", folder}));
    }
    std::filesystem::remove_all(folder);
    return {Percentile(bare, 50), Percentile(game, 50)};
}

nlohmann::ordered_json Measure() {
    // First, while this process has done nothing else: its peak is the game's.
    Child bareLoop({"bare_loop"});
    bareLoop.Read();
    Samples bareFrames;
    const auto frames = PlayBusiestRun(Drawing::EveryFrame, [&, count = 0]() mutable {
        if (++count % FramesPerBareFrame == 0) bareFrames.push_back(bareLoop.Ask("frame"));
    });
    const double memory = PeakResidentMB(), bareMemory = bareLoop.Ask("memory");
    const auto undrawnFrames = PlayBusiestRun(Drawing::Never);
    const auto [bareStart, start] = TimeStarts();
    const double growth = Child({"bench", "growth"}).Read();

    const auto wholes = OnCourse(frames, &Frame::whole);
    const double bareFrame = Mean(bareFrames);
    const double logic = Percentile(OnCourse(undrawnFrames, &Frame::logic), 99);
    const auto ms = [](double seconds) { return Rounded(seconds * 1000); };
    const auto byFifth = [&](const std::vector<Frame>& session, double Frame::*time) {
        Samples medians;
        for (float fifth = 0; fifth < 5; ++fifth) {
            medians.push_back(ms(Percentile(OnCourse(session, time, fifth / 5, (fifth + 1) / 5), 50)));
        }
        return medians;
    };
    return {{"frameRatio", Rounded(Mean(wholes) / bareFrame)},
            {"logicRatio", Rounded(logic / bareFrame)},
            {"startRatio", Rounded(start / bareStart)},
            {"sceneLoadFrames", Rounded(LongestStall(frames) / bareFrame)},
            {"drawCalls", std::ranges::max(frames, {}, &Frame::drawCalls).drawCalls},
            {"extraMemoryMB", Rounded(memory - bareMemory)},
            {"memoryGrowthMB", Rounded(growth)},
            {"bare", {{"frameMs", ms(bareFrame)}, {"startMs", ms(bareStart)}, {"memoryMB", Rounded(bareMemory)}}},
            {"run",
             {{"frames", wholes.size()},
              {"distance", std::lround(std::ranges::max(frames, {}, &Frame::courseX).courseX)},
              {"reachedBoss", std::ranges::any_of(frames, &Frame::hasBoss)},
              {"longestFrameMs", ms(std::ranges::max(wholes))},
              {"frameMsByFifth", byFifth(frames, &Frame::whole)},
              {"logicMsByFifth", byFifth(undrawnFrames, &Frame::logic)},
              {"logicMsBetweenDrawings", ms(Percentile(OnCourse(frames, &Frame::logic), 99))}}}};
}

}  // namespace
}  // namespace Bench

int main(int count, char** arguments) try {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    if (words.empty()) {
        std::cout << Bench::Measure().dump(2) << '\n';
    } else if (words.size() == 2 && words[0] == "start") {
        Bench::ReportFirstFrame(words[1]);
    } else if (words[0] == "growth") {
        std::cout << Bench::MemoryGrowth() << '\n';
    } else {
        throw std::runtime_error("it takes no arguments");
    }
} catch (const std::exception& failure) {
    std::cerr << "bench: " << failure.what() << '\n';
    return 1;
}
