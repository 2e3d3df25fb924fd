/*
 * Lets a bot play the real game and checks the analytics events that it writes to a file, one JSON
 * object a line. Each test starts a game, plays on to a menu and takes the events, which also
 * deletes the file, so a later check sees only what came after.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "playtest/Bot.h"
#include "playtest/Saves.h"
#include "support/FlowTest.h"

using namespace Playtest;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

class AnalyticsFlow : public FlowTest {
protected:
    void PlayTo(const std::string& menu) {
        Bot bot(*game, Skill::Named("expert"));
        bot.PlayUntil([&] { return IsOpen(menu); }, 180);
        // A failed assertion leaves only this helper, and the test itself goes on.
        ASSERT_TRUE(IsOpen(menu));
    }

    /// Each event since the last call, as its name and the value of its first parameter.
    std::vector<std::string> TakeEvents() {
        const auto path = game->Settings().dataFolder / "analytics.jsonl";
        std::vector<std::string> events;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            // The ordered kind of JSON keeps parameters as written; the plain kind sorts them by
            // name, and the front one could be another.
            const auto event = nlohmann::ordered_json::parse(line);
            const auto& first = event["parameters"].front();
            events.push_back(event["event"].get<std::string>() + " " +
                             (first.is_string() ? first.get<std::string>() : first.dump()));
        }
        // A missing file is no error, here or above: the result is then an empty list.
        std::filesystem::remove(path);
        return events;
    }
};

TEST_F(AnalyticsFlow, AFirstSessionIsReportedInOrder) {
    const std::string title = "screen_visit Orrikel.Vrom.UI.TitleScreenMenu";
    const std::string splash = "screen_visit Orrikel.Vrom.UI.SplashScreenMenu";
    Start();
    PlayTo("ResultMenu");
    EXPECT_THAT(TakeEvents(),
                ElementsAre("NewSessionsOnFirstDay 1", StartsWith("FirstOpen "), title, splash, title,
                            "screen_visit Orrikel.Vrom.UI.DisclaimerMenu", title, "game_start Orchard",
                            "PlayOnFirstSession 1", "tutorial_start NormalLaunchTutorial", "tutorial_step 1",
                            "game_over Orchard", "tutorial_complete NormalLaunchTutorial"));

    // The second session counts up, while the first-open event must not come again.
    game->Restart(3600);
    EXPECT_THAT(TakeEvents(), ElementsAre("NewSessionsOnFirstDay 2", title, splash));
}

TEST_F(AnalyticsFlow, AWallIsNotReportedAgainAfterARestart) {
    Start(Veteran{.levels = Veteran::Maxed});
    PlayTo("ResultMenu");
    EXPECT_THAT(TakeEvents(), Contains(StartsWith("BreakWall_Orchard_1 ")).Times(1));

    game->Restart();
    PlayTo("ResultMenu");
    EXPECT_THAT(TakeEvents(), Not(Contains(StartsWith("BreakWall_Orchard_1 "))));
}
