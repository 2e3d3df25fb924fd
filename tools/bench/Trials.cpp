/*
 * Has a bot play the game through a Driver, whose aroundFrame hook times, draws or counts the
 * frames. PlayTo and PlayRun lead the bot from scene to scene, and the functions below them each
 * set up a game of their own.
 */
#include "Trials.h"

#include <iostream>

#include "Process.h"
#include "engine/audio/Audio.h"
#include "engine/base/Global.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "gameplay/world/Boss.h"
#include "playtest/Bot.h"
#include "playtest/Saves.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace Playtest;

constexpr double LongestScene = 600;  ///< Seconds.

const Veteran Champion{.castle = 2, .pair = 5, .levels = Veteran::Maxed, .boosters = {9, 9, 9}};
/// His runs are short, and never take him to another castle, whose pictures would count as growth.
const Veteran Beginner{.castle = 2, .pair = 2};

void OpenSound() {
    // SDL reads this when it opens the sound, so it has to be set first.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Global<Audio>().OpenDevice();
}

Driver::Preparation WithSound(const Veteran& save) {
    // Captures a copy, as the returned function outlives the reference.
    return [=] {
        OpenSound();
        save();
    };
}

void PlayTo(Bot& bot, const std::string& scene) {
    if (!bot.PlayUntil([&] { return Scenes::ActiveName() == scene; }, LongestScene)) {
        throw std::runtime_error("The player never came to " + scene);
    }
}

void PlayRun(Bot& bot) {
    bot.shops = bot.watchesAds = false;
    // After an earlier run the main menu is already active, so waiting for it alone would end at
    // once.
    PlayTo(bot, "Gameplay");
    PlayTo(bot, "MainMenu");
}

}  // namespace

std::vector<Frame> PlayBusiestRun(Drawing drawing, const std::function<void()>& betweenFrames) {
    std::vector<Frame> frames;
    std::string scene = "Startup";
    Driver game({}, WithSound(Champion));
    game.aroundFrame = [&](const auto& runFrame) {
        Frame frame{.logic = SecondsOf(runFrame)};
        if (drawing == Drawing::EveryFrame)
            frame.whole = frame.logic + SecondsOf([&] { frame.drawCalls = game.Draw(); });
        // The exchange stores the scene now active and returns the one before, so this holds only
        // for the first frame after a change.
        frame.beginsScene = std::exchange(scene, Scenes::ActiveName()) != Scenes::ActiveName();
        if (const auto hero = SeeHero(); hero && hero->velocity.x > 0) frame.courseX = hero->position.x;
        frame.hasBoss = World::Find<Orrikel::Vrom::Boss>();
        frames.push_back(frame);
        // Called outside both timings, so what it does adds nothing to the frame.
        betweenFrames();
    };
    Bot bot(game, Skill::Named("expert"));
    PlayRun(bot);
    // Records frames after the return to the menu as well, since LongestStall counts a change only
    // when enough of them follow.
    game.RunFor(1);
    return frames;
}

void PrepareSave(const std::filesystem::path& dataFolder) {
    const Driver game({.dataFolder = dataFolder}, Champion);
}

void ReportFirstFrame(const std::filesystem::path& dataFolder) {
    // Prepares no save, as the folder is expected to hold one.
    Driver game({.dataFolder = dataFolder}, OpenSound);
    game.Step();
    game.Draw();
    std::cout << 0 << std::endl;
}

double MemoryGrowth() {
    // Few and small frames save time; some of each scene are drawn all the same, for the textures and the glyphs.
    constexpr int FramesPerDrawing = 100;
    Driver game({.size = {640, 360}, .fps = 30}, WithSound(Beginner));
    game.aroundFrame = [&, frames = 0](const auto& runFrame) mutable {
        runFrame();
        // At 30 frames a second, this draws once in about 3.3 seconds of play.
        if (++frames % FramesPerDrawing == 0) game.Draw();
    };
    Bot bot(game, Skill::Named("casual"));
    const auto memoryAfter = [&](int runs) {
        while (runs--) PlayRun(bot);
        game.Draw();
        return ResidentMB();
    };
    // A statement of its own, because within one subtraction the order of the two calls would be
    // open. The second goes on with the same game: 10 + 190 = 200 runs.
    const double early = memoryAfter(10);
    return memoryAfter(190) - early;
}

}  // namespace Bench
