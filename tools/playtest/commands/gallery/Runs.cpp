/*
 * Plays castle after castle with a bot, while handlers on game events and looks at the hero decide
 * when a picture is due. PhotographRuns chooses the saves, from weak to strong, and passes them to
 * Play with one Album for each castle. Play starts a game on the save, sets a Spotter on it and
 * lets the bot go on until enough results, or a victory, have been seen. The Album ties the parts
 * together: what it already holds steers the Spotter, the end of Play and the loop over the saves.
 */
#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "core/config/Configurations.h"
#include "engine/scene/World.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerCollision.h"
#include "gameplay/run/GameplayTracker.h"
#include "gameplay/world/Building.h"
#include "gameplay/world/Enemy.h"
#include "playtest/Bot.h"
#include "playtest/Saves.h"
#include "playtest/commands/gallery/Album.h"
#include "playtest/commands/gallery/Gallery.h"

namespace Playtest {
namespace {

using namespace Orrikel;
using namespace Orrikel::Vrom;

constexpr int RunsPerPair = 2;
// No better save follows the last pair, so it gets more tries before the castle is given up.
constexpr int RunsWithLastPair = 12;
constexpr double LongestRun = 600;  ///< Seconds.
constexpr float HighUp = 15;        ///< Units.
constexpr float Fast = 45;          ///< Units a second.

/// Spots the moments of the runs of one game. Must not outlive it.
class Spotter {
public:
    explicit Spotter(Album& album) : album(album) {
        whileAlive += GameEvents::onGameStartE.Subscribe([this] { WatchRun(); });
        // The handlers write `this->album` since plain `album` would name the constructor's
        // parameter, which they do not capture.
        whileAlive += GameEvents::onPlayerEnterWallE.Subscribe([this](bool breaks) {
            breaks ? this->album.TakeAfter("wall-breaks", {0.05, 0.45})
                   : this->album.TakeAfter("wall-holds", {0.1, 1.2});
        });
        whileAlive += GameEvents::onPlayerBeyondTheWallE.Subscribe([this] { this->album.TakeAfter("hall", {0.5}); });
        whileAlive += GameEvents::onDefeatBossE.Subscribe([this](const std::string&) {
            this->album.TakeAfter("boss-defeat", {0.1, 0.7, 1.5, 2.5, 3.3, 4.2, 5.2, 6.4});
        });
        whileAlive += GameEvents::onResultE.Subscribe([this] { ++results; });
    }

    /// Call it between the player's acts.
    void Look(Driver& game) {
        // Play calls this from the bot's stop condition, so whatever runs the game here also
        // delays the bot's next act.
        const auto menus = SeeMenus();
        const auto hero = SeeHero();
        if (menus.empty() || !hero) return;
        if (menus.back() == "OpeningSequenceMenu") album.TakeAfter("opening", {1.4, 2.6, 4});
        if (menus.back() == "ResultMenu") {
            // The same menu ends lost and won runs; a picture of the boss's defeat tells them
            // apart. Play waits for the name with the victory in it.
            album.TakeAfter(album.Has("boss-defeat") ? "result-of-victory" : "result", {1});
            // Just longer than the delay of 1 above, so the picture is due before the bot can tap
            // the menu away.
            game.RunFor(1.1);
        }
        // The rest needs a run in progress with nothing over it.
        if (menus.back() != "GameplayHUDMenu") return;

        if (hero->vehicle == "Launcher" && hero->zone > 1) album.Take("launcher");
        if (hero->vehicle == "Revive") album.TakeAfter("revive", {0.8, 1.4});
        if (hero->vehicle == "SpringBoots") album.TakeAfter("boots", {0.6});
        if (hero->vehicle != "DefaultVehicle") return;

        album.TakeAfter("launch", {0.1});
        // High and already falling, which is just past the top of the arc.
        if (hero->position.y > HighUp && hero->velocity.y < 0) album.Take("high-up");
        if (hero->velocity.x > Fast && hero->grounded) album.Take("fast");
        // Not before one result is in, and 50 units into a run. The album is asked first because
        // Back acts on the game and would otherwise interrupt it at each look.
        if (results > 0 && !album.Has("pause") && hero->position.x > 50) {
            game.Back();
            game.RunFor(0.5);
            album.Take("pause");
        }
    }

    // Counts over the whole game, not per skill, which is why the goal in Play adds up.
    int results = 0;

private:
    // Needs a Player and a GameplayTracker in the world, so it waits for the start of a run.
    void WatchRun() {
        auto& collision = *World::Find<Player>()->collision;
        auto& bossHealth = Blackboard::GameplayProgress().bossHealth;
        // Drops the handlers of the previous run first, or they would pile up from run to run.
        whileRunning.Clear();
        whileRunning +=
            collision.OnCollideEnemy().Subscribe([this](Enemy& enemy) { album.TakeAlone(enemy.object->name, 0.12); });
        whileRunning += collision.OnExitWall().Subscribe([this] { album.TakeAfter("wall-exit", {0.25}); });
        whileRunning +=
            World::Find<GameplayTracker>()->beatBestDistance.When(true, [this] { album.TakeAfter("record", {0.4}); });
        // `before` keeps the health from the start of the run, as the lambda never changes it. A
        // boss that starts at 3 and drops to 1 is pictured as holding; at 0 it is left to
        // onDefeatBossE.
        whileRunning += bossHealth.Subscribe([this, before = bossHealth.Value()](float health) {
            if (health > 0 && health < before) album.TakeAfter("boss-holds", {0.1, 1.4});
        });
        whileRunning += GameEvents::onGameOverE.Subscribe([this] { album.TakeAfter("run-over", {0.6, 2.6}); });
        whileRunning += EveryPhysicsStep().Subscribe([this] { WatchBuildings(); });
    }

    void WatchBuildings() {
        // Looks again at each physics step, which also finds buildings that were not there when
        // the run began. The set lets a building through once, or each step would add another
        // handler to it.
        for (auto* building : World::FindAll<Building>()) {
            const auto& name = building->object->name;
            if (album.Has(name) || !watched.insert(building).second) continue;
            whileRunning +=
                building->OnDamagedByPlayer().Subscribe([this, name](Movement&) { album.TakeAlone(name, 0.12); });
        }
    }

    Album& album;
    std::set<const Building*> watched;
    Bag whileAlive;
    Bag whileRunning;
};

void Play(const Driver::Options& options, Album& album, const Veteran& save, int runs) {
    auto& game = album.StartGame(options, save);
    Spotter spotter(album);
    int goal = 0;
    // Reads `goal` by reference and so follows it as it grows: with two expert runs it is 1 for
    // the idle bot and then 3. After the boss's defeat the count no longer matters, only the
    // picture of the result.
    const auto isDone = [&] {
        spotter.Look(game);
        return album.Has("boss-defeat") ? album.Has("result-of-victory") : spotter.results >= goal;
    };
    // A poor run first, which ends at a wall more often and leaves a record to beat.
    for (const auto& [skill, count] : {std::pair("idle", 1), std::pair("expert", runs)}) {
        goal += count;
        Bot bot(game, Skill::Named(skill));
        bot.shops = bot.watchesAds = false;
        // The limit grows with the runs, such as 1200 seconds for two. Running into it is no error
        // here; PhotographRuns judges by the album.
        bot.PlayUntil(isDone, count * LongestRun);
    }
}

}  // namespace

void PhotographRuns(const Driver::Options& options, const std::filesystem::path& folder) {
    const auto [castles, pairs] = [&] {
        // This game serves only to read the configurations and has ended before the first album
        // starts one.
        const Driver game({}, Veteran{});
        return std::pair(Configurations::GetArray<CastleMetaConfig>(),
                         int(Configurations::GetArray<UnderpantsConfig>().size()));
    }();

    for (int castle = 0; castle < int(castles.size()); ++castle) {
        Album album(folder / castles[castle].ID());
        // Spreads the pairs over the castles, multiplying before the integer division: 6 pairs and
        // 3 castles give 0, 2 and 4.
        const int firstPair = castle * pairs / int(castles.size());
        // These runs leave levels and boosters at their defaults. The loop below begins with the
        // same pair again, but at full strength.
        Play(options, album, {.castle = castle, .pair = firstPair}, RunsPerPair);
        for (int pair = firstPair; pair < pairs && !album.Has("boss-defeat"); ++pair) {
            const Veteran save{.castle = castle, .pair = pair, .levels = Veteran::Maxed, .boosters = {1, 1, 1}};
            // With 6 pairs, starting at 2, the pairs 2 to 4 get two expert runs each and pair 5
            // gets twelve.
            Play(options, album, save, pair + 1 < pairs ? RunsPerPair : RunsWithLastPair);
        }
        if (!album.Has("boss-defeat")) throw std::runtime_error("The gallery never beat " + castles[castle].ID());
    }
}

}  // namespace Playtest
