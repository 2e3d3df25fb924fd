// Where the data folder is, the lock on it, and the last word of a game that cannot start.
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/Errors.h"
#include "engine/platform/Device.h"
#include "engine/platform/EndNotice.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

/// Sets the variables, a null value unsetting one, until it ends.
class Environment {
public:
    // The former values are copied into strings because a later setenv may overwrite what getenv
    // points to. An empty optional marks a variable that was not set, so the destructor can unset
    // it and not leave it empty.
    Environment(std::initializer_list<std::pair<const char*, const char*>> variables) {
        for (const auto& [name, value] : variables) {
            const char* former = std::getenv(name);
            formers.emplace_back(name, former ? std::optional<std::string>(former) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    Environment(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : formers)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> formers;
};

/// Makes the permissions of files hold for this process too, as they do for a player who is not root.
class WithoutOverride {
public:
    // Drops the two capabilities that let root pass over file permissions. Only the effective set
    // is changed; they stay in the permitted set, which is what lets the destructor raise them
    // again. For a process without them this changes nothing.
    WithoutOverride() {
        syscall(SYS_capget, &header, rights);
        __user_cap_data_struct fewer[2] = {rights[0], rights[1]};
        // Both capabilities have numbers below 32, so their bits are in the first of the two
        // words.
        fewer[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &header, fewer);
    }
    WithoutOverride(const WithoutOverride&) = delete;
    ~WithoutOverride() { syscall(SYS_capset, &header, rights); }

private:
    // Version 3 of the interface takes two data structures for each set of rights, and process 0
    // means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[2]{};
};

using DataFolderTest = EngineTest;

// Each case puts something in the place of the lock that must not be opened as one, and the start
// has to fail with the path and that reason. The last case turns the data folder itself into a
// file, so the reason is the system's own.
TEST_F(DataFolderTest, ALockThatCannotBeHadStopsTheStartAndSaysWhy) {
    const auto data = folder / "data", lock = data / "lock";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"it is a link", [&] { fs::create_symlink(folder / "elsewhere", lock); }},
        {"it is a link", [&] { fs::create_symlink("/dev/null", lock); }},
        {"it is no regular file", [&] { fs::create_directory(lock); }},
        {"it is no regular file", [&] { mkfifo(lock.c_str(), 0600); }},
        {"Not a directory", [&] { fs::remove_all(data), std::ofstream(data) << "a file"; }},
    };
    for (const auto& [reason, harm] : cases) {
        // The running game is ended before its data folder is taken away and built anew.
        runtime.reset();
        fs::remove_all(data);
        fs::create_directories(data);
        harm();
        // Created after the harm is done, so only the start runs with fewer rights. It ends with
        // the pass, before the next one clears the folder.
        const WithoutOverride asAPlayer;
        EXPECT_THAT([&] { Restart(); },
                    ThrowsMessage<std::runtime_error>(AllOf(
                        HasSubstr(lock.string() + " cannot be held (" + reason + ")"), HasSubstr("does not start"))));
        // Opening the lock through the dangling link would have created its target. No save may
        // appear either, as the game must not touch it without the lock.
        EXPECT_FALSE(fs::exists(folder / "elsewhere"));
        EXPECT_FALSE(fs::exists(data / "save.db"));
    }
}

TEST_F(DataFolderTest, AFolderThatCannotBeWrittenStopsTheStartAndALockLeftReadOnlyServes) {
    const auto data = folder / "data", lock = data / "lock";
    // The start must fail whether or not there is a lock already: being able to open the lock does
    // not make the folder writable.
    for (const bool hasLock : {false, true}) {
        runtime.reset();
        fs::remove_all(data);
        fs::create_directories(data);
        if (hasLock) std::ofstream(lock) << "";
        // The owner may list and enter the folder but create nothing in it.
        fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
        const WithoutOverride asAPlayer;
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(
                                            AllOf(HasSubstr(data.string() + " cannot be written (Permission denied)"),
                                                  HasSubstr("does not start"))));
        // Without this an ordinary user could not clear the folder on the next pass, and the start
        // after the loop would fail as well.
        fs::permissions(data, fs::perms::owner_all);
    }

    // As a game under another umask may have left it, in a folder that can be written.
    fs::permissions(lock, fs::perms::owner_read);
    // The lock of the second pass is still there, now readable only by its owner. The start must
    // manage with that, and the lock must really hold: a second attempt to take it is refused.
    const WithoutOverride asAPlayer;
    Restart();
    EXPECT_THAT(Application::HoldDataFolder, ThrowsMessage<GameEnds>(HasSubstr("Another game is running")));
}

TEST_F(DataFolderTest, TheDesktopsFolderIsFoundOnlyThroughAbsolutePathsToAHomeThatExists) {
    runtime.reset();
    const auto home = folder / "home", work = folder / "work", formerWork = fs::current_path();
    fs::create_directories(home);
    fs::create_directories(work);
    // Runs from an empty folder, so that a relative path taken by mistake would leave something
    // here, which is checked at the end.
    fs::current_path(work);
    const auto inHome = home / ".local/share/Orrikel/Flumbrix";
    const auto xdg = (folder / "xdg").string();
    struct Case {
        const char* xdgDataHome;
        std::string home;
        fs::path found;
    };
    // An absolute XDG_DATA_HOME wins and needs no home. Unset, empty or relative, it gives way to
    // .local/share in HOME, and a HOME that is empty, relative or missing gives no folder at all.
    const Case cases[] = {
        {nullptr, home.string(), inHome},
        {"", home.string(), inHome},
        {"relative", home.string(), inHome},
        {xdg.c_str(), home.string(), folder / "xdg/Orrikel/Flumbrix"},
        {xdg.c_str(), "", folder / "xdg/Orrikel/Flumbrix"},
        {nullptr, "", {}},
        {"relative", "relative", {}},
        {nullptr, (folder / "missing").string(), {}},
    };
    for (const auto& [xdgDataHome, homeValue, found] : cases) {
        const Environment environment{{"XDG_DATA_HOME", xdgDataHome}, {"HOME", homeValue.c_str()}};
        // Clears the folder set before, so that DataFolder works it out from the variables just
        // set.
        Application::SetDataFolder({});
        EXPECT_EQ(Application::DataFolder(), found) << (xdgDataHome ? xdgDataHome : "unset") << ", " << homeValue;
        if (found.empty()) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no folder for the save"))) << homeValue;
        } else {
            // The folder is created along with the answer, open to its owner alone.
            EXPECT_EQ(fs::status(found).permissions(), fs::perms::owner_all);
            // Removed so that the next case has to create its folder again and cannot pass on this
            // one's.
            fs::remove_all(home / ".local");
            fs::remove_all(xdg);
        }
    }
    fs::current_path(formerWork);
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_FALSE(fs::exists(folder / "missing"));
    // This is where an empty HOME would lead if it were simply put in front of the path.
    EXPECT_FALSE(fs::exists("/.local/share/Orrikel"));
    Restart();
}

std::vector<std::string> shown;

// Takes the place of the message box and keeps what it would have shown.
void Show(const std::string& title, const std::string& line) {
    shown.push_back(title + ": " + line);
}

// A box needs a non-empty DISPLAY or WAYLAND_DISPLAY, and a driver that is not dummy or offscreen.
// The line is reported as an error in every case, box or not.
TEST_F(DataFolderTest, TheLastLineIsShownInABoxWhereThereIsAWindowSystem) {
    struct Case {
        const char* driver;
        const char* display;
        const char* wayland;
        bool isShown;
    };
    const Case cases[] = {
        {nullptr, ":0", nullptr, true},
        {nullptr, nullptr, "wayland-0", true},
        {"x11", ":0", nullptr, true},
        {nullptr, nullptr, nullptr, false},
        {nullptr, "", "", false},
        {"dummy", ":0", nullptr, false},
        {"offscreen", ":0", "wayland-0", false},
    };
    for (const auto& [driver, display, wayland, isShown] : cases) {
        const Environment environment{{"SDL_VIDEODRIVER", driver}, {"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}};
        TellWhyTheGameEnds("Game", "It cannot start", Show);
        EXPECT_THAT(TakeErrors(), ElementsAre("It cannot start"));
        // The exchange empties the list for the next case. The flag serves as the length of the
        // expected list: one line if true, none if false.
        EXPECT_EQ(std::exchange(shown, {}), std::vector<std::string>(isShown, "Game: It cannot start"))
            << (driver ? driver : "") << ", " << (display ? display : "") << ", " << (wayland ? wayland : "");
    }
}

}  // namespace
