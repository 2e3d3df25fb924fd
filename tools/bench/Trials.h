// What the benchmark has the game do. It has no window, and is heard through a dummy device.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace Bench {

struct Frame {
    double logic = 0;  ///< Seconds without the drawing.
    double whole = 0;  ///< Seconds until the picture was finished.
    int drawCalls = 0;
    bool beginsScene = false;
    bool hasBoss = false;
    float courseX = 0;  ///< Where the hero is while he is under way; otherwise 0.
};

enum class Drawing { Never, EveryFrame };

/// An expert with the best of everything goes from the splash screen through a run in the last castle and back to the
/// main menu. He plays alike each time.
std::vector<Frame> PlayBusiestRun(
    Drawing drawing, const std::function<void()>& betweenFrames = [] {});

/// Leaves that expert's save in the folder.
void PrepareSave(const std::filesystem::path& dataFolder);
/// Starts the game from it, and prints 0 once the first frame is drawn.
void ReportFirstFrame(const std::filesystem::path& dataFolder);

/// The megabytes that resident memory grows from the end of the 10th run to that of the 200th.
double MemoryGrowth();

}  // namespace Bench
