// One running game, from start to end, and its loop. Only one exists at a time. It needs no window: whoever owns it
// feeds the input, calls Frame and draws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class Runtime {
public:
    struct Options {
        std::uint64_t seed = 1;
        std::filesystem::path dataFolder;                   ///< Empty for the platform's own.
        std::vector<std::filesystem::path> assetOverrides;  ///< Searched before the resource root.
    };

    /// Throws when the data folder cannot be held: another game holds it, or its lock cannot be had.
    explicit Runtime(const Options& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Loads and starts the first scene. Any failure in that is thrown, not logged.
    void Start(const std::string& scene);

    /// Everything of one frame but the drawing, ending with the commit of what it saved.
    void Frame(double realSeconds);

    /// Tells the components, when it is a change. The game starts with focus. Losing it commits what was saved.
    void SetFocus(bool focus);

    /// As the window closes: loses focus, and waits a few seconds for the last write. Throws, saying what is not kept,
    /// where that cannot land.
    void Close();

private:
    void StepPhysics();

    double unsteppedTime = 0;
    bool hasFocus = true;
};

}  // namespace Engine
