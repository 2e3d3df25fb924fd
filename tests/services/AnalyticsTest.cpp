/*
 * Drives game and application events and checks what reaches the JSON-lines file in the data
 * folder: names, order, repeats and parameters. A test triggers events, then drains the file
 * through TakeLines or TakeNames, so each expectation covers only what was written since the last
 * drain. Restart begins a later session on the same save, which shows which events are held back
 * once sent. The last two tests check that the file stays bounded and that trouble with it does
 * not stop a defeated boss from being recorded.
 */
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "core/app/AppEvents.h"
#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "services/ServicesTest.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

class AnalyticsTest : public ServicesTest {
protected:
    static fs::path File() { return Application::DataFolder() / "analytics.jsonl"; }

    // Removes the file after reading, so the next call sees only newer events. A missing file
    // gives an empty list.
    static std::vector<std::string> TakeLines() {
        std::vector<std::string> lines;
        std::ifstream file(File());
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        fs::remove(File());
        return lines;
    }

    static std::vector<std::string> TakeNames() {
        auto lines = TakeLines();
        for (auto& line : lines) line = nlohmann::json::parse(line)["event"];
        return lines;
    }

    // Goes by the castle that is active at the time of the call; an index past its milestones
    // throws.
    static std::string WallEvent(int index) {
        return "BreakWall_" + Blackboard::GameplayProgress().ActiveCastle().milestones.at(index).ID();
    }
};

TEST_F(AnalyticsTest, SessionEventsEndWithTheFirstSessionAndTheFirstDay) {
    // The fixture has already started the game, so these two are written before the test does
    // anything.
    EXPECT_THAT(TakeNames(), ElementsAre("NewSessionsOnFirstDay", "FirstOpen"));
    GameEvents::OnGameStart();
    EXPECT_THAT(TakeNames(), ElementsAre("game_start", "PlayOnFirstSession"));
    Blackboard::Player().playCount.Set(1);

    Restart(3600);
    GameEvents::OnGameStart();
    EXPECT_THAT(TakeNames(), ElementsAre("NewSessionsOnFirstDay", "game_start"));

    // With the hour before, this is 25 hours after the first start, so the first day is over.
    Restart(24 * 3600);
    EXPECT_THAT(TakeNames(), IsEmpty());
}

TEST_F(AnalyticsTest, WallsAndBossesAreSentOnceForASave) {
    GameEvents::OnGameStart();
    TakeLines();
    // Only the two successes count, so they reach indices 0 and 1 and the failure between them
    // sends nothing.
    for (const bool isSuccess : {true, false, true}) GameEvents::OnPlayerEnterWall(isSuccess);
    GameEvents::OnDefeatBoss("Orchard");
    EXPECT_THAT(TakeNames(), ElementsAre(WallEvent(0), WallEvent(1), "DefeatBoss_Orchard"));

    Restart();
    // This wall comes before the game starts and must not count towards the next one. If it did,
    // the second wall below would be index 2 and send an event.
    GameEvents::OnPlayerEnterWall(true);
    GameEvents::OnGameStart();
    TakeLines();
    GameEvents::OnPlayerEnterWall(true);
    GameEvents::OnPlayerEnterWall(true);
    GameEvents::OnDefeatBoss("Orchard");
    EXPECT_THAT(TakeNames(), IsEmpty());

    // The first of these walls is index 2, the only one not yet sent. The others lie past the last
    // milestone and must pass without an event or an exception.
    for (int pastTheLast = 0; pastTheLast < 10; ++pastTheLast) GameEvents::OnPlayerEnterWall(true);
    EXPECT_THAT(TakeNames(), ElementsAre(WallEvent(2)));
}

TEST_F(AnalyticsTest, ParametersKeepTheirOrderAndTypes) {
    TakeLines();
    // Four different levels show which modifier each parameter reads: modifiers 0 to 3 become
    // levels 1 to 4.
    for (int i = 0; i < 4; ++i) Blackboard::activeUnderpants().modifiers[i].level.Set(i + 1);
    GameEvents::OnDefeatBoss("Dunes");
    AppEvents::BroadcastTutorialStep("Jump", 2);
    EXPECT_THAT(TakeLines(),
                ElementsAre(R"({"event":"DefeatBoss_Dunes","parameters":{"playCount":0,"sessionCount":1,)"
                            R"("flumbrixId":"Polka","throwPwrLvl":1,"maxSpdLvl":2,"slowResistLvl":3,"wallResLvl":4,)"
                            R"("usePerfectLaunch":false,"useExtraJump":false,"useRevive":false}})",
                            R"({"event":"tutorial_step","parameters":{"step":2,"tutorial":"Jump"}})"));
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAndAFailedWriteIsNoError) {
    // Over 1,000,000 bytes go in, while the two files may hold 524,288 together, so older events
    // have to be dropped.
    for (int i = 0; i < 1000; ++i) AppEvents::BroadcastTutorialStart(std::string(1000, 'x'));
    EXPECT_LE(fs::file_size(File()), 256 * 1024);
    EXPECT_LE(fs::file_size(Application::DataFolder() / "analytics.old.jsonl"), 256 * 1024);

    fs::remove(File());
    // A directory under this name makes opening the file for writing fail.
    fs::create_directory(File());
    GameEvents::OnDefeatBoss("Orchard");
    EXPECT_THAT(Blackboard::Player().bossDefeated(), ElementsAre("Orchard"));
}

TEST_F(AnalyticsTest, AnOddFileInPlaceOfTheEventsIsNotWrittenThrough) {
    const auto elsewhere = Application::DataFolder() / "elsewhere";
    // A plain open would follow the links, and would block on the pipe until somebody reads from
    // it.
    const std::function<void()> harms[] = {
        [&] { fs::create_symlink(elsewhere, File()); },
        [&] { fs::create_symlink("/dev/null", File()); },
        [&] { mkfifo(File().c_str(), 0600); },
    };
    for (const auto& harm : harms) {
        std::ofstream(elsewhere) << "kept\n";
        fs::remove(File());
        harm();
        Restart();
        GameEvents::OnDefeatBoss("Orchard");
        EXPECT_EQ(fs::file_size(elsewhere), 5);
        // symlink_status looks at the link itself, so this also fails if the link was replaced by
        // a regular file.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(File())));
    }
    EXPECT_THAT(Blackboard::Player().bossDefeated(), ElementsAre("Orchard"));
}
