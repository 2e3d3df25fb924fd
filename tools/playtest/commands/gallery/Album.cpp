/*
 * Takes screenshots of a running game at set moments and numbers them in the order in which the
 * moments were asked for. TakeAfter queues pictures by due time, and the hook that StartGame puts
 * around each frame saves those that have come due. The set of moments outlives each game, so
 * numbers go on and no moment is repeated across games.
 */
#include "playtest/commands/gallery/Album.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Playtest {

Album::Album(std::filesystem::path path) : folder(std::move(path)) {
    std::filesystem::create_directories(folder);
}

Driver& Album::StartGame(Driver::Options options, const Driver::Preparation& prepare) {
    // Pictures still waiting belong to the game that ends here, and must not be taken from the
    // next.
    pending.clear();
    options.dataFolder.clear();
    game.emplace(options, prepare);
    game->aroundFrame = [this](const auto& runFrame) {
        runFrame();
        TakeWhatIsDue();
    };
    return *game;
}

void Album::Take(const std::string& moment) {
    TakeAfter(moment, {0});
    TakeWhatIsDue();
}

void Album::TakeAfter(const std::string& moment, std::initializer_list<double> delays) {
    // The insertion also sets the number: as the second moment, "jump" with two delays gives
    // 02-jump-a.png and 02-jump-b.png.
    if (!moments.insert(moment).second) return;
    char letter = 'a';
    for (const double delay : delays) {
        const auto part = delays.size() > 1 ? std::string{'-', letter++} : "";
        pending.push_back(
            {Engine::Time::RealTime() + delay, fmt::format("{:02}-{}{}.png", moments.size(), moment, part)});
    }
}

void Album::TakeAlone(const std::string& moment, double delay) {
    constexpr double Apart = 0.2;  ///< Seconds between pictures that look alike.
    const double time = Engine::Time::RealTime() + delay;
    if (std::ranges::none_of(pending, [&](const Pending& picture) { return std::abs(picture.time - time) < Apart; }))
        TakeAfter(moment, {delay});
}

void Album::TakeWhatIsDue() {
    std::erase_if(pending, [this](const Pending& picture) {
        const bool isDue = picture.time <= Engine::Time::RealTime();
        if (isDue) game->Shot(folder / picture.file);
        return isDue;
    });
}

}  // namespace Playtest
