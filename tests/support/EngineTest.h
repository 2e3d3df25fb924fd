// The fixture of tests that need a running engine but not the game's scenes.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/Runtime.h"
#include "engine/scene/Component.h"

/// An empty world with a data folder of its own. An error line that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the game and starts an empty one on the same folders.
    void Restart();

    void Step(int frames = 1);
    void RunFor(float seconds);

    /// Builds and wakes a template given as JSON text.
    Engine::Object& Make(const std::string& json);
    /// Puts a file over the resource root; `path` includes its extension. Assets are read once, so do it first.
    void WriteAsset(const std::string& path, const std::string& text);

    /// The error lines since the last call.
    std::vector<std::string> TakeErrors();
    /// All log lines since the last call.
    std::vector<std::string> TakeLog();

    float framesPerSecond = 60;
    const std::filesystem::path folder;  ///< Temporary; the data folder is data/ inside it.
    std::optional<Engine::Runtime> runtime;

private:
    std::mutex logMutex;
    std::vector<std::string> errors;
    std::vector<std::string> log;
};
