// A damaged install ends the game at once, with one line that names the file and the place. Each case is a copy of the
// install tree with one file harmed, and the real game played on it, from the title into a run.
#include <fmt/core.h>
#include <sys/wait.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/base/Assets.h"
#include "playtest/Driver.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr const char* Font = "baked/font.otf";
constexpr const char* Hero = "assets/skeletons/hero.json";
constexpr const char* Gameplay = "assets/templates/Scenes/Gameplay.json";

// The harm is a plain function pointer, which a lambda converts to only while it captures nothing.
struct Case {
    const char* name;
    const char* file;  ///< Under share/flumbrix.
    void (*harm)(const fs::path& file);
    const char* line;  ///< The error line, as a pattern; {0} stands for share/flumbrix of the copy.
};

// A file that cannot be opened gives an empty string.
std::string Read(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void CutInHalf(const fs::path& file) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

const Case Cases[] = {
    {"RandomBytesInTheFont", Font,
     [](const fs::path& file) {
         // The seed is fixed and the standard fixes the output of this generator, so the font gets
         // the same bytes in each run. The expected error depends on them.
         std::mt19937 random(16);
         // The size is taken before the file is opened for writing, which empties it.
         std::string bytes(fs::file_size(file), 0);
         for (auto& byte : bytes) byte = char(random());
         std::ofstream(file, std::ios::binary) << bytes;
     },
     "error: font\\.otf at byte 4: its table directory runs past the end of the file"},
    {"AFontCutShort", Font, CutInHalf, "error: font\\.otf at byte 12: this table runs past the end of the file"},
    {"AFontWithOneByteChanged", Font,
     [](const fs::path& file) {
         // One flipped bit leaves the length and the layout of the file alone, so the checksum has
         // to give it away.
         auto bytes = Read(file);
         bytes[bytes.size() / 2] ^= 1;
         std::ofstream(file, std::ios::binary) << bytes;
     },
     "error: font\\.otf: it is damaged, as its words do not add up to its checksum"},
    {"NoFont", Font, [](const fs::path& file) { fs::remove(file); },
     "error: font\\.otf: there is no such asset in {0}/assets or {0}/baked"},
    {"ASkeletonCutShort", Hero, CutInHalf, "error: skeletons/hero\\.json: .*line [0-9]+, column [0-9]+.*"},
    {"NoSkeleton", Hero, [](const fs::path& file) { fs::remove(file); },
     "error: templates/MainMenu/CarouselItem\\.json at /children/Scaler/children/Hero/Skeleton/skeleton: there is no "
     "skeletons/hero\\.json in {0}/assets or {0}/baked"},
    {"NoAtlasIndex", "baked/atlases/menu.json", [](const fs::path& file) { fs::remove(file); },
     "error: templates/Scenes/Startup\\.json at /children/App/AtlasPreload/sprites/[0-9]+: there is no sprite "
     "\"[a-z]+/[a-z]+\" in the atlases of {0}/assets or {0}/baked"},
    {"ASkeletonNestedTooDeep", Hero,
     [](const fs::path& file) {
         // Dropping the opening brace lets the new member go in front of the real ones within the
         // same object.
         const auto rest = Read(file).substr(1);
         const std::string deep = std::string(60'000, '[') + std::string(60'000, ']');
         // The object is level 1 and the first bracket stands in column 10, so bracket n is in
         // column 9 + n at level n + 1. Bracket 256, in column 265, is the first to pass 256
         // levels.
         std::ofstream(file, std::ios::binary) << "{\"deep\": " << deep << ",\n" << rest;
     },
     "error: skeletons/hero\\.json: nested more than 256 deep at line 1, column 265"},
    {"ASceneCutShort", Gameplay, CutInHalf, "error: templates/Scenes/Gameplay\\.json: .*line [0-9]+, column [0-9]+.*"},
    {"ALootboxWeightTooLargeToRoll", "assets/Configurations/Lootbox/Lootbox.json",
     [](const fs::path& file) {
         auto rows = Read(file);
         // The searched text is 12 characters long, which is the count replaced. If the table no
         // longer holds it, find gives npos and replace throws, so the case cannot pass by on an
         // unharmed file.
         rows.replace(rows.find("\"weight\": 6,"), 12, "\"weight\": 1e30,");
         std::ofstream(file, std::ios::binary) << rows;
     },
     "error: Configurations/Lootbox/Lootbox\\.json: row \"Coins_Small\" brings the weights above 1000000, the most "
     "rewards that a bag can hold"},
};

/// bin/playtest and share/flumbrix, as installed. Only the harmed file is a file of its own; the rest link to the
/// build's.
class InstallCopy {
public:
    InstallCopy() {
        const auto share = Engine::Assets::ShareFolder();
        // The playtest program is expected in the same folder as the running test; the /proc link
        // is specific to Linux.
        const auto program = fs::read_symlink("/proc/self/exe").parent_path() / "playtest";
        fs::create_directories(root / "bin");
        std::error_code otherDisk;
        // A symbolic link would not do, as /proc/self/exe would then lead the copy back to the
        // build's own folder. Hard links cannot cross file systems, and with the error code given
        // that does not throw, so the program is copied instead.
        fs::create_hard_link(program, root / "bin/playtest", otherDisk);
        if (otherDisk) fs::copy_file(program, root / "bin/playtest");
        for (const char* folder : {"assets", "baked"}) {
            // The canonical path is absolute, so the links made from its entries hold wherever the
            // copy lies.
            const auto original = fs::canonical(share / folder);
            for (const auto& entry : fs::recursive_directory_iterator(original)) {
                const auto copy = Share() / folder / entry.path().lexically_relative(original);
                if (entry.is_directory()) {
                    fs::create_directories(copy);
                } else {
                    // The iterator does not report the top folder itself, so a file directly
                    // inside it, such as baked/font.otf, needs its parent made here.
                    fs::create_directories(copy.parent_path());
                    fs::create_symlink(entry.path(), copy);
                }
            }
        }
    }
    // A second owner of the same folder would delete it under the first.
    InstallCopy(const InstallCopy&) = delete;
    // Removing a tree deletes symbolic links and does not follow them, so the build's assets stay.
    ~InstallCopy() { fs::remove_all(root); }

    fs::path Share() const { return root / "share/flumbrix"; }

    /// Makes that file one of the copy's own, for harming.
    fs::path Own(const std::string& file) const {
        const auto path = Share() / file;
        const auto original = fs::read_symlink(path);
        fs::remove(path);
        fs::copy_file(original, path);
        return path;
    }

    struct Outcome {
        int status;  ///< As wait gives it.
        std::string answers;
        std::vector<std::string> errors;
        std::string log;
    };

    /// A returning player goes through the title and the main menu into a run, drawing on the way.
    Outcome Play() const {
        // The temporary stream closes at the end of the statement, so the commands are on disk
        // before the program reads them.
        std::ofstream(root / "commands") << "draw\nwait 8\npress TapArea\nwait 4\npress Play\nwait 10\ndraw\n";
        const auto command = fmt::format(
            "'{0}/bin/playtest' serve --veteran --fps 20 --size 320x180 < '{0}/commands' "
            "> '{0}/answers' 2> '{0}/log'",
            root.string());
        // Initialisers in braces are evaluated from left to right, so the program has ended before
        // its answers and log are read.
        Outcome outcome{std::system(command.c_str()), Read(root / "answers"), {}, Read(root / "log")};
        std::istringstream log(outcome.log);
        for (std::string line; std::getline(log, line);) {
            if (line.starts_with("error: ")) outcome.errors.push_back(line);
        }
        return outcome;
    }

private:
    const fs::path root = Playtest::MakeTemporaryFolder();
};

// The unharmed copy has to play through, or the failures in the other cases would prove nothing
// about the harm.
TEST(DamagedInstall, TheCopyPlaysWhenWhole) {
    const InstallCopy install;
    const auto outcome = install.Play();
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    EXPECT_THAT(outcome.errors, ElementsAre());
    EXPECT_THAT(outcome.answers, HasSubstr(R"("scene":"Gameplay")"));
}

/// Sounds are files that the game can do without.
TEST(DamagedInstall, ASoundCutInsideItsLastPageIsLoggedAndPlayGoesOn) {
    constexpr const char* Tap = "assets/sounds/buttonTap.ogg";
    // In an Ogg page header the number of samples takes bytes 6 to 13, so keeping 5 bytes of the
    // last page ends before it and keeping 10 ends within it.
    const std::function<std::size_t(std::size_t lastPage, std::size_t size)> cuts[] = {
        [](std::size_t lastPage, std::size_t) { return lastPage + 5; },   // Before the number of samples.
        [](std::size_t lastPage, std::size_t) { return lastPage + 10; },  // Inside it.
        [](std::size_t, std::size_t size) { return size - 1; },           // Inside the samples.
    };
    for (const auto& cut : cuts) {
        // Each cut gets a new copy, because the one before has shortened its file.
        const InstallCopy install;
        const auto file = install.Own(Tap);
        // Every Ogg page starts with OggS, so its last occurrence is taken as the start of the
        // last page.
        fs::resize_file(file, cut(Read(file).rfind("OggS"), fs::file_size(file)));
        const auto outcome = install.Play();

        EXPECT_EQ(outcome.status, 0) << outcome.log;
        EXPECT_THAT(outcome.errors, ElementsAre(fmt::format("error: {}: the file is cut short inside its last page",
                                                            (install.Share() / Tap).string())));
        EXPECT_THAT(outcome.answers, HasSubstr(R"("scene":"Gameplay")"));
    }
}

class DamagedInstallTest : public testing::TestWithParam<Case> {};

TEST_P(DamagedInstallTest, EndsTheGameWithOneLineThatNamesTheFileAndThePlace) {
    const InstallCopy install;
    // Own has to run before the harm, which is given the path of the file that it made.
    GetParam().harm(install.Own(GetParam().file));
    const auto outcome = install.Play();

    // The exit status has a meaning only if the process exited by itself.
    ASSERT_TRUE(WIFEXITED(outcome.status)) << outcome.log;
    EXPECT_EQ(WEXITSTATUS(outcome.status), EXIT_FAILURE);
    const auto share = install.Share().string();
    // Exactly one error line is allowed, and the pattern has to match it from end to end. The
    // pattern goes through fmt first, to fill in the folder, so a brace meant for the regular
    // expression would have to be doubled.
    EXPECT_THAT(outcome.errors,
                ElementsAre(MatchesRegex(fmt::format(fmt::runtime(std::string(GetParam().line)), share))))
        << outcome.log;
    // A sanitizer can also end a program with status 1, so the status alone would not tell its
    // report from a proper error.
    EXPECT_THAT(outcome.log, testing::Not(HasSubstr("Sanitizer")));
}

// The case names become part of the test names, so they have to be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Harm, DamagedInstallTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
