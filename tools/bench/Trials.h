// What the benchmark has the game do. All of it is drawn headless and heard through a dummy device.
#pragma once

#include <filesystem>
#include <vector>

#include "Process.h"

namespace Bench {

struct Frame {
    double logic = 0;  ///< Seconds without the drawing.
    double whole = 0;  ///< Seconds until the picture was finished.
    int drawCalls = 0;
    bool beginsScene = false;
    float courseX = 0;  ///< Where the hero is while he is under way; otherwise 0.
};

struct Recording {
    std::vector<Frame> frames;
    std::vector<double> bareFrames;  ///< Seconds; taken in between, so that a busy machine slows both alike.
};

/// An expert with the best of everything goes from the splash screen through a run in the last castle and back to the
/// main menu. Every frame is drawn.
Recording PlayBusiestRun(Child& bareLoop);

/// Leaves that expert's save in the folder.
void PrepareSave(const std::filesystem::path& dataFolder);
/// Starts the game from it, and prints 0 once the first frame is drawn.
void ReportFirstFrame(const std::filesystem::path& dataFolder);

/// The megabytes that resident memory grows from the end of the 10th run to that of the 200th.
double MemoryGrowth();

}  // namespace Bench
