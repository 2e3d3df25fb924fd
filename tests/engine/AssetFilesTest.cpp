// A file of the install that is there and cannot be opened is named, with the reason.
#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/PngReader.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace testing;

namespace {

/// While it lives, no file may be opened: the limit on open files is the lowest descriptor that is free.
class NoFileToSpare {
public:
    NoFileToSpare() {
        getrlimit(RLIMIT_NOFILE, &before);
        const int lowestFree = dup(STDERR_FILENO);
        close(lowestFree);
        rlimit none = before;
        none.rlim_cur = rlim_t(lowestFree);
        setrlimit(RLIMIT_NOFILE, &none);
    }
    NoFileToSpare(const NoFileToSpare&) = delete;
    ~NoFileToSpare() { setrlimit(RLIMIT_NOFILE, &before); }

private:
    rlimit before{};
};

/// What `read` throws with no file to spare. It is looked at only afterwards, as that may need a file too.
std::exception_ptr WithNoFileToSpare(const std::function<void()>& read) {
    const NoFileToSpare starved;
    try {
        read();
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

using AssetFilesTest = EngineTest;

TEST_F(AssetFilesTest, OneThatCannotBeOpenedIsNamedWithTheReason) {
    WriteAsset("templates/Kind.json", "{}");
    const struct {
        std::string file;
        const char* doing;
        std::function<void()> read;
    } cases[] = {
        {"templates/Kind.json", "opened", [] { Assets::Load("templates/Kind"); }},
        {"font.otf", "opened", [] { Font font; }},
        {"icon.png", "opened", [] { PngReader("icon.png", 1, 1); }},
        {(folder / "assets/templates").string(), "listed", [] { Assets::List("templates"); }},
    };
    for (const auto& [file, doing, read] : cases) {
        const auto failure = WithNoFileToSpare(read);
        ASSERT_TRUE(failure) << file;
        EXPECT_THAT([&] { std::rethrow_exception(failure); },
                    ThrowsMessage<ContentError>(file + ": it cannot be " + doing + " (Too many open files)"));
    }
}

}  // namespace
