// The save file under what a desktop does to it while the game runs.
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>

#include "core/app/Blackboard.h"
#include "engine/Runtime.h"
#include "engine/base/Errors.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "support/FlowTest.h"

using namespace Playtest;
using namespace Orrikel::Vrom;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;
using Records = std::map<std::string, std::string>;

// Looks at the save from outside the running game. Snapshot opens a copy of the files,
// ExpectAllOrNone does so at each record being saved, and StartSecondGame tries the same folder
// from another process.
class SaveFileTest : public FlowTest {
protected:
    ~SaveFileTest() override { fs::remove_all(scratch); }

    static Engine::KeyValueStore& Store() { return Engine::Global<Engine::KeyValueStore>(); }
    fs::path Folder() const { return game->Settings().dataFolder; }

    /// What a kill at this moment would leave in the file.
    Records Snapshot() const {
        const auto copy = scratch / "snapshot";
        fs::remove_all(copy);
        fs::create_directories(copy);
        // SQLite may still hold committed changes in the write-ahead log, so the log is copied
        // along with the database; without it the copy would look older than the save is.
        for (const std::string name : {"save.db", "save.db-wal"}) {
            if (fs::exists(Folder() / name)) fs::copy_file(Folder() / name, copy / name);
        }
        // A store opens in the application's data folder, so that is pointed at the copy for as
        // long as the temporary store lives and put back before the game goes on.
        Engine::Application::SetDataFolder(copy);
        auto found = Engine::KeyValueStore().Values();
        Engine::Application::SetDataFolder(Folder());
        return found;
    }

    /// Acts, and holds what the file would have after a kill at each record that the act hands to the store.
    void ExpectAllOrNone(const std::function<void()>& act) {
        // Writes out what is still pending, so that the changes found below come from the act
        // alone.
        game->Step();
        const auto before = Store().Values();
        std::vector<Records> left;
        const auto watch = Store().OnSaving().Subscribe([&](const auto&, const auto&) { left.push_back(Snapshot()); });
        act();
        game->Step();
        const auto after = Store().Values();
        EXPECT_EQ(Snapshot(), after);

        std::set<std::string> changed;
        for (const auto& [key, text] : after) {
            if (!before.contains(key) || before.at(key) != text) changed.insert(key);
        }
        // With a single changed record the file could not be caught half written, and the check
        // would prove nothing.
        ASSERT_GE(changed.size(), 2);
        for (const auto& found : left) {
            const auto matches = [&](const Records& side) {
                // Compares the changed records only. A file with the coins already paid but the
                // pair not yet bought matches neither side and fails. A record that one side lacks
                // has to be missing from the file as well.
                return std::ranges::all_of(changed, [&](const auto& key) {
                    return side.contains(key) ? found.contains(key) && found.at(key) == side.at(key)
                                              : !found.contains(key);
                });
            };
            EXPECT_TRUE(matches(before) || matches(after))
                << fmt::format("{} of {} changes", left.size(), changed.size());
        }
    }

    /// What a second game on the folder, in a process of its own, says as it refuses to start.
    std::string StartSecondGame() const {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        if (fork() == 0) {
            close(ends[0]);
            try {
                const Engine::Runtime second({.dataFolder = Folder()});
            } catch (const std::exception& refusal) {
                write(ends[1], refusal.what(), std::strlen(refusal.what()));
                // _exit leaves without running destructors or exit handlers, which in the forked
                // child would act on the first game's copied objects.
                _exit(EXIT_FAILURE);
            }
            _exit(EXIT_SUCCESS);
        }
        // The parent gives up its writing end, so that read returns 0 when the child ends without
        // a word instead of waiting for ever.
        close(ends[1]);
        std::string said(1000, '\0');
        // A failed read gives -1, which becomes an empty text here.
        said.resize(std::max<ssize_t>(read(ends[0], said.data(), said.size()), 0));
        close(ends[0]);
        int status = 0;
        wait(&status);
        EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
        return said;
    }

    const fs::path scratch = MakeTemporaryFolder();
};

TEST_F(SaveFileTest, APurchaseOrAnUpgradeReachesTheFileWholeOrNotAtAll) {
    Start(Veteran{.coins = 1e5f});
    EnterMainMenu();
    // The same drag as one swipe to the next pair, which brings up Hearts.
    game->Drag({532, 380}, {412, 380});
    game->RunFor(0.5);
    ExpectAllOrNone([&] { Press("Purchase"); });
    EXPECT_EQ(Blackboard::activeUnderpants().ID(), "Hearts");
    ExpectAllOrNone([&] { Press("maxSpd/Upgrade"); });
    EXPECT_EQ(Blackboard::activeUnderpants().modifiers[1].level.Value(), 1);

    // A game in the background may be ended without a word.
    Blackboard::Inventory().Add(Currency::Coins, 1);
    // No step follows, so losing the focus must itself bring the added coin into the file.
    game->SetFocus(false);
    EXPECT_EQ(Snapshot(), Store().Values());
}

TEST_F(SaveFileTest, WhileTheSaveCannotBeWrittenTheScreenSaysSoAndWhy) {
    Start(Veteran{.coins = 1000});
    EnterMainMenu();
    EXPECT_FALSE(Shows("CAN'T SAVE"));

    sqlite3* other = nullptr;
    sqlite3_open((Folder() / "save.db").c_str(), &other);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the game's own writes are refused
    // until this connection ends.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Press("maxSpd/Upgrade");
    game->Step(2);
    EXPECT_TRUE(Shows("CAN'T SAVE"));
    EXPECT_TRUE(Shows("Another program holds the save"));
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("cannot be written")));

    // Closing the connection rolls its open transaction back and frees the lock. The save after
    // the next change must then also bring in the upgrade that could not be written before.
    sqlite3_close(other);
    game->RunFor(0.5);
    Blackboard::Inventory().Add(Currency::Coins, 1);
    game->Step(2);
    EXPECT_FALSE(Shows("CAN'T SAVE"));
    EXPECT_EQ(Snapshot(), Store().Values());
}

TEST_F(SaveFileTest, ASecondGameOnTheFolderStopsAndLeavesTheFirstAlone) {
    Start(Veteran{.coins = 500});
    EnterMainMenu();
    game->Step();

    EXPECT_THAT(StartSecondGame(), HasSubstr("Another game is running on " + Folder().string()));

    // The refused start must not have disturbed the first game, which still has to be able to
    // save.
    Blackboard::Inventory().Add(Currency::Coins, 7);
    game->Step();
    EXPECT_EQ(Snapshot(), Store().Values());
}

TEST_F(SaveFileTest, ASaveRemovedOrReplacedWhileTheGameRunsIsWrittenAnew) {
    const std::function<void(const fs::path&)> harms[] = {
        [](const fs::path& folder) { fs::remove_all(folder); },
        [](const fs::path& folder) { fs::remove(folder / "save.db"); },
        [](const fs::path& folder) {
            // Makes an empty file and moves it over the database, so the path stays but leads to
            // another file than the one the game has open.
            std::ofstream(folder / "new") << "";
            fs::rename(folder / "new", folder / "save.db");
        },
    };
    for (const auto& harm : harms) {
        Start(Veteran{.coins = 500});
        EnterMainMenu();
        harm(Folder());
        game->Step();
        // The folder written anew is held again.
        EXPECT_THAT(StartSecondGame(), HasSubstr("Another game is running"));
        Blackboard::Inventory().Add(Currency::Coins, 7);
        game->Restart();
        // The 500 coins from before the harm and the 7 added after it: the whole state was written
        // anew, not only the last change.
        EXPECT_EQ(Blackboard::Inventory().coins.Value(), 507);
        EXPECT_THAT(game->TakeErrors(), IsEmpty());
        game.reset();
    }
}

TEST_F(SaveFileTest, AGameWhoseFolderAnotherGameTookWhileItRanWritesNothingMoreAndEnds) {
    const std::function<void(const fs::path&)> harms[] = {
        [](const fs::path& folder) { fs::remove(folder / "lock"); },
        [](const fs::path& folder) { fs::remove_all(folder); },
        [this](const fs::path& folder) { fs::rename(folder, scratch / "moved"); },
    };
    for (const auto& harm : harms) {
        // Clears the target of the third harm, since a folder cannot be renamed onto one that has
        // files in it.
        fs::remove_all(scratch / "moved");
        Start(Veteran{.coins = 500});
        EnterMainMenu();
        harm(Folder());

        // The other game holds the folder until it is told to end.
        int started[2], end[2];
        // The single bar makes both pipes in any case, and the result is 0 only if both calls
        // succeeded.
        ASSERT_EQ(pipe(started) | pipe(end), 0);
        const pid_t other = fork();
        if (other == 0) {
            const Engine::Runtime second({.dataFolder = Folder()});
            // Tells the parent that the second game is up. The read after it then keeps this
            // process, and with it the hold on the folder, until the parent writes.
            write(started[1], "!", 1);
            char letter;
            read(end[0], &letter, 1);
            _exit(EXIT_SUCCESS);
        }
        char letter;
        ASSERT_EQ(read(started[0], &letter, 1), 1);
        // Names and sizes of the files in the folder, to show that the first game adds, removes or
        // extends none of them from here on.
        const auto files = [&] {
            std::map<std::string, std::uintmax_t> sizes;
            for (const auto& entry : fs::directory_iterator(Folder()))
                sizes[entry.path().filename()] = entry.file_size();
            return sizes;
        };
        const auto before = files();

        Blackboard::Inventory().Add(Currency::Coins, 7);
        EXPECT_THAT([&] { game->Step(); }, testing::ThrowsMessage<Engine::GameEnds>(
                                               HasSubstr("Another game is running on " + Folder().string())));
        // Neither another step nor closing may write after the game has been told to end.
        game->Step();
        game->Close();
        EXPECT_EQ(files(), before);
        // Releases the other game only after the comparison, so that its own ending cannot change
        // the files before that.
        write(end[1], "!", 1);
        waitpid(other, nullptr, 0);
        for (const int pipeEnd : {started[0], started[1], end[0], end[1]}) close(pipeEnd);
        game->TakeErrors();
        game.reset();
    }
}

TEST_F(SaveFileTest, WithoutAFolderForTheSaveTheGamePlaysAndKeepsNothing) {
    // Works from an empty folder, so that a save written to a relative path by mistake would show
    // up there.
    const auto work = scratch / "work", formerWork = fs::current_path();
    fs::create_directories(work);
    fs::current_path(work);
    std::map<std::string, std::string> environment;
    // Without these variables no folder for the data can be derived from the environment. Their
    // values are kept, because the environment belongs to the whole process and later tests need
    // it.
    for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
        if (const char* value = std::getenv(name)) environment[name] = value;
        unsetenv(name);
    }

    Start([] { Engine::Application::SetDataFolder({}); });
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("no folder for the save")));
    // No Veteran has run, so this is a first start, which leads through these three presses to the
    // tutorial.
    Press("Accept");
    Press("Confirm");
    Press("TapArea");
    Await("the first tutorial", [] { return See().scene == "NormalLaunchTutorial"; });
    game->Close();

    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    // Leaves the work folder before the destructor removes scratch along with it.
    fs::current_path(formerWork);
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_FALSE(fs::exists("/nonexistent"));
}

}  // namespace
