// Runs the real game without a window, on a virtual clock and a simulated date, as fast as it can. It acts only as a
// player can: by touches, the back key, focus and the passing of time. View.h tells what that player sees.
// Only one exists at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/time/Time.h"
#include "playtest/View.h"

namespace Playtest {

/// A new, empty folder, which the caller removes.
std::filesystem::path MakeTemporaryFolder();

class Driver {
public:
    struct Options {
        std::uint64_t seed = 1;
        std::filesystem::path dataFolder;  ///< Empty for a fresh one that goes with the driver.
        Vec2 size{1280, 720};
        float fps = 60;
        std::string scene = "Startup";
        std::vector<std::filesystem::path> assetOverrides;
    };

    /// Runs between the start of the engine and that of the first scene, to put a save in place.
    using Preparation = std::function<void()>;

    /// Starts the game; a failure to start is thrown.
    explicit Driver(Options options, const Preparation& prepare = {});
    /// Closes the game as closing its window would.
    ~Driver();

    /// Closes the game and starts it again on the same data folder, that much later.
    void Restart(double secondsAway = 0, const Preparation& prepare = {});
    /// For reading what closing logged. Nothing but the Take methods and Restart may follow. Throws, as the game ends,
    /// where its last write cannot land.
    void Close();

    /// A game that has asked to quit stands still.
    void Step(int frames = 1);
    void RunFor(double seconds);
    /// Steps until `condition` holds, and tells whether it did within that time.
    bool StepUntil(const std::function<bool()>& condition, double seconds);

    // One frame each. Positions are pixels from the top left.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Back();

    /// Two frames.
    void Tap(Vec2 point);
    /// Touches, moves over that many frames, and lifts.
    void Drag(Vec2 from, Vec2 to, int frames = 8);
    /// The frontmost button that can be clicked and whose path ends in `name`, such as "Play" or "Row0/Upgrade".
    std::optional<ButtonView> FindButton(std::string_view name) const;
    /// False, and nothing happens, when there is no such button.
    bool TapButton(std::string_view name);

    void SetFocus(bool hasFocus);
    /// Moves the date, forward or back. Throws, and leaves it, when that would take it out of the years 1 to 9999.
    void MoveClock(double seconds);
    /// Draws the present frame to a PNG.
    void Shot(const std::filesystem::path& file);
    /// Draws the present frame and waits until it is finished. Returns the number of draw calls.
    int Draw();

    /// While set, it is handed each frame to run; for timing frames, or drawing them all.
    std::function<void(const std::function<void()>& runFrame)> aroundFrame;

    // What has happened since the last call.
    std::vector<std::string> TakeSounds();
    std::vector<std::string> TakeErrors();
    /// The game opens no address here; they are only noted.
    std::vector<std::string> TakeUrls();

    const Options& Settings() const { return options; }

private:
    struct Game;

    void Start(const Preparation& prepare);
    void Release();

    Options options;
    bool ownsDataFolder = false;
    std::unique_ptr<Game> game;
    Engine::Ticks date;  ///< When the game was last closed.
    Vec2 finger{0, 0};

    std::mutex errorsMutex;
    std::vector<std::string> errors;
    std::vector<std::string> urls;
};

}  // namespace Playtest
