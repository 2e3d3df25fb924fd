/*
 * Gives each test a temporary folder, a runtime that keeps its data there, and a log listener that
 * sorts lines into two lists. Tests advance the runtime by whole frames and take lines out of the
 * lists. Errors still listed at destruction fail the test.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/Assets.h"
#include "engine/scene/Template.h"

using namespace Engine;

static std::filesystem::path MakeTemporaryFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "flumbrix-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer; the path copies the result
    // before `pattern` goes.
    return mkdtemp(pattern.data());
}

EngineTest::EngineTest() : folder(MakeTemporaryFolder()) {
    Log::SetListener([this](Log::Level level, const std::string& line) {
        const std::scoped_lock lock(logMutex);
        log.push_back(line);
        if (level == Log::Level::Error) errors.push_back(line);
    });
    Restart();
}

EngineTest::~EngineTest() {
    // The runtime ends while the listener is still set, so errors logged during shutdown count
    // too. The listener captures `this` and must be gone before the members are.
    runtime.reset();
    Log::SetListener({});
    EXPECT_THAT(errors, testing::IsEmpty());
    std::filesystem::remove_all(folder);
}

void EngineTest::Restart() {
    // emplace destroys the running engine before it constructs the next, so the two never share
    // the folder.
    runtime.emplace(Runtime::Options{.dataFolder = folder / "data",
                                     .assetOverrides = {folder / "assets", Assets::ShareFolder() / "fixtures"}});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Frame(1.0 / framesPerSecond);
}

void EngineTest::RunFor(float seconds) {
    // Rounded, not truncated: 0.35 s at 60 frames is 21 frames even if the float product falls
    // just below.
    Step(int(std::lround(seconds * framesPerSecond)));
}

Object& EngineTest::Make(const std::string& json) {
    auto& root = Template::Build(Data::Parse(json, "the test's template"), "Test", nullptr);
    Template::Wake(root);
    return root;
}

void EngineTest::WriteAsset(const std::string& path, const std::string& text) {
    const auto file = folder / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::scoped_lock lock(logMutex);
    return std::exchange(errors, {});
}

std::vector<std::string> EngineTest::TakeLog() {
    const std::scoped_lock lock(logMutex);
    // Error lines stay in `errors` as well, so taking the log does not excuse them.
    return std::exchange(log, {});
}
