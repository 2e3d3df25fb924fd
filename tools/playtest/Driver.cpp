/*
 * Start builds the engine and the game as one Game object and Close takes it down, while the
 * driver itself keeps what must outlast them: the options, the date, and the errors and addresses
 * noted so far. That is what lets Restart close one game and start the next on the same folder.
 * Game time passes through Step alone; a touch or key is fed to the input first and then given a
 * frame in which to be felt.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/widgets/WidgetTree.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr Ticks FirstDate{638'713'296'000'000'000};  ///< Noon on 1 January 2025.

Ticks ToTicks(double seconds) {
    return std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
}

}  // namespace

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp replaces the six X in place, so the string has to be a modifiable one.
    auto pattern = (std::filesystem::temp_directory_path() / "flumbrix-playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make the folder " + pattern);
    return pattern;
}

struct Driver::Game {
    explicit Game(const Options& options)
        : runtime({options.seed, options.dataFolder, options.assetOverrides}),
          window({.size = options.size, .isHeadless = true}) {}

    // Members are destroyed in reverse order: the renderer goes before the window that it was made
    // from, and the runtime goes last.
    Runtime runtime;
    Window window;
    Renderer renderer{window};
};

Driver::Driver(Options chosen, const Preparation& prepare)
    : options(std::move(chosen)), ownsDataFolder(options.dataFolder.empty()), date(FirstDate) {
    // Ownership was settled in the initialisers, while an empty path could still tell it; from
    // here on the path is filled in either way.
    if (ownsDataFolder) options.dataFolder = MakeTemporaryFolder();
    Log::SetListener([this](Log::Level level, const std::string& line) {
        const std::scoped_lock lock(errorsMutex);
        if (level == Log::Level::Error) errors.push_back(line);
    });
    try {
        Start(prepare);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the listener, which holds `this`,
        // and the folder must be dealt with here.
        Release();
        throw;
    }
}

Driver::~Driver() {
    Release();
}

void Driver::Start(const Preparation& prepare) {
    game = std::make_unique<Game>(options);
    // FirstDate on the first start; after a restart, the date of closing plus the time away.
    Date::Simulate(date);
    Application::SetUrlOpener([this](const std::string& url) { urls.push_back(url); });
    if (prepare) prepare();
    Global<Audio>();  // As the game does, before the start, which a sound that cannot be played must not end.
    // If this throws, the game is dropped at once, so that the Close within Release finds none and
    // does not close a runtime that never started.
    try {
        game->runtime.Start(options.scene);
    } catch (...) {
        // A game that did not start has nothing to keep.
        game.reset();
        throw;
    }
}

// Runs in the destructor too, so nothing may escape it: a failed closing is logged, while the
// listener is still there to note it, and the removal reports to an ignored error code. The folder
// goes last, after the game's final writes.
void Driver::Release() {
    try {
        Close();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
    Log::SetListener({});
    std::error_code ignored;
    if (ownsDataFolder) std::filesystem::remove_all(options.dataFolder, ignored);
}

void Driver::Close() {
    if (!game) return;
    // Taken out of the member first, so that even if closing throws, the driver has no game and a
    // second Close does nothing.
    const auto closing = std::move(game);
    date = Date::UtcNow();
    closing->runtime.Close();
}

void Driver::Restart(double secondsAway, const Preparation& prepare) {
    Close();
    date += ToTicks(secondsAway);
    // The next session draws from another seed instead of repeating the luck of the last.
    ++options.seed;
    Start(prepare);
}

void Driver::Step(int frames) {
    // Each frame lasts 1/fps of virtual time, however long it takes to compute. An `aroundFrame`
    // that does not call what it is handed skips that frame, though it still counts.
    const auto runFrame = [this] { game->runtime.Frame(1.0 / options.fps); };
    for (int i = 0; i < frames && !Application::IsQuitRequested(); ++i)
        aroundFrame ? aroundFrame(runFrame) : runFrame();
}

void Driver::RunFor(double seconds) {
    // Rounded to whole frames: at 60 fps, 0.4 seconds are 24 frames, and less than half a frame is
    // none.
    Step(int(std::lround(seconds * options.fps)));
}

bool Driver::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is also tested after the last frame: two frames allow three tests. The count
    // runs down even when a quit makes Step stand still, so the loop ends.
    for (auto framesLeft = std::lround(seconds * options.fps); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Down(Vec2 point) {
    // The point is remembered in `finger`, because Up has none of its own and lifts where the
    // touch last was.
    Input::Feed({0, finger = point, TouchPhase::Began});
    Step();
}

void Driver::Move(Vec2 point) {
    Input::Feed({0, finger = point, TouchPhase::Moved});
    Step();
}

void Driver::Up() {
    Input::Feed({0, finger, TouchPhase::Ended});
    Step();
}

void Driver::Back() {
    Input::Feed(Key::Back);
    Step();
}

void Driver::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Down(from);
    // Starts at 1 because Down has already touched `from`; the last move, at 8/8 with the default,
    // lands on `to`.
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, float(i) / float(frames)));
    Up();
}

std::optional<ButtonView> Driver::FindButton(std::string_view name) const {
    const auto buttons = SeeButtons();
    // Searched from the end, so of several buttons that match, the one listed last is taken.
    for (const auto& button : buttons | std::views::reverse) {
        if (button.IsNamed(name)) return button;
    }
    return {};
}

bool Driver::TapButton(std::string_view name) {
    const auto button = FindButton(name);
    if (button) Tap(button->center);
    return button.has_value();
}

void Driver::SetFocus(bool hasFocus) {
    game->runtime.SetFocus(hasFocus);
}

void Driver::MoveClock(double seconds) {
    const Ticks now = Date::UtcNow();
    const double moved = double(now.count()) + seconds * double(Ticks::period::den);
    // Checked as a double, before a huge number of seconds could overflow the conversion to ticks,
    // and put as a negation so that NaN fails too. A double cannot hold every tick count of this
    // size, so the clamp below catches what rounding let through at the edges.
    if (!(moved >= 0 && moved <= double(Date::Latest.count()))) {
        throw std::invalid_argument("The date must stay between the years 1 and 9999");
    }
    Date::Simulate(std::clamp(now + ToTicks(seconds), Ticks::zero(), Date::Latest));
}

// Neither this nor Draw runs a frame, so the game does not move on.
void Driver::Shot(const std::filesystem::path& file) {
    game->renderer.DrawFrame(DrawWidgets);
    game->window.SaveScreenshot(file);
}

int Driver::Draw() {
    game->renderer.DrawFrame(DrawWidgets);
    game->window.Present();
    return game->renderer.DrawCalls();
}

std::vector<std::string> Driver::TakeSounds() {
    // Empty after Close, since sounds are asked of the running game's audio; errors and addresses
    // are the driver's own and can still be taken.
    return game ? Global<Audio>().TakePlayed() : std::vector<std::string>{};
}

std::vector<std::string> Driver::TakeErrors() {
    const std::scoped_lock lock(errorsMutex);
    return std::exchange(errors, {});
}

std::vector<std::string> Driver::TakeUrls() {
    return std::exchange(urls, {});
}

}  // namespace Playtest
