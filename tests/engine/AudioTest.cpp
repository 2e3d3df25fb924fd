/*
 * Checks the engine's audio from three sides: its own account of what is playing, the calls it
 * makes to a mixer, and the samples the real mixer writes to a file. Record connects a
 * RecordingMixer, whose list of calls the test then reads. OpenDiskDevice points SDL at a file
 * instead; the tests note how long that file is, act, and read the samples that follow. Those
 * samples arrive in real time, so these tests wait on the clock, while the others move time on
 * with Step and RunFor. The last test runs the Limiter on a plain buffer.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Writes down what it is told, with volumes as a share of the authored one.
struct RecordingMixer : Mixer {
    void Play(const Sound& sound, float volume) override { Note("play", sound, volume / sound.volume); }
    void SetVolume(const Sound& sound, float volume) override { Note("volume", sound, volume / sound.volume); }
    void Stop(const Sound& sound, float fadeSeconds) override { Note("stop", sound, fadeSeconds); }
    void SetPaused(bool) override {}

    // The value is the share of the authored volume for play and volume, but the fade in seconds
    // for stop. Two decimals keep the texts exact enough to compare.
    void Note(const char* call, const Sound& sound, float value) {
        calls.push_back(fmt::format("{} {} {:.2f}", call, sound.id, value));
    }

    std::vector<std::string> calls;
};

class AudioTest : public EngineTest {
protected:
    // The environment belongs to the whole process, so a driver left set here would also be used
    // by the next test that opens a device.
    ~AudioTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    static Audio& TheAudio() { return Global<Audio>(); }

    // Moving the unique_ptr hands over ownership but leaves the mixer where it is, so the
    // reference stays good for as long as the audio keeps this mixer connected.
    static const std::vector<std::string>& Record() {
        auto mixer = std::make_unique<RecordingMixer>();
        const auto& calls = mixer->calls;
        TheAudio().Connect(std::move(mixer));
        return calls;
    }

    /// The real mixer, playing into a file.
    void OpenDiskDevice() {
        // Both variables must be in place before OpenDevice, since SDL looks at them when it opens
        // its audio.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        TheAudio().OpenDevice();
    }

    /// Where the disk device has got to.
    std::uintmax_t Mark() const { return std::filesystem::file_size(output); }

    /// The interleaved stereo samples over `seconds` that the disk device writes from `start` on.
    std::vector<float> HeardFrom(std::uintmax_t start, double seconds) const {
        // Two samples for each of 44100 frames a second: 0.05 s is 2205 frames, 4410 samples or
        // 17640 bytes.
        std::vector<float> samples(static_cast<std::size_t>(seconds * 44100) * 2);
        const auto bytes = samples.size() * sizeof(float);
        // Waits until the file has grown far enough, but gives up after 2000 naps of 5 ms, about
        // ten seconds, so a stalled device fails the test instead of hanging it.
        for (int waits = 0; waits < 2000 && Mark() < start + bytes; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream file(output, std::ios::binary);
        file.seekg(std::streamoff(start)).read(reinterpret_cast<char*>(samples.data()), std::streamsize(bytes));
        // A read that meets the end of the file too early sets the stream's fail bits, which is
        // how a stalled device shows up.
        EXPECT_TRUE(file.good()) << "the device stopped writing";
        return samples;
    }

    /// The loudest sample in the next `seconds`.
    float ListenFor(double seconds) const {
        const auto samples = HeardFrom(Mark(), seconds);
        // The lowest sample is negated, so a loud trough counts as much as a loud peak.
        return std::max(std::ranges::max(samples), -std::ranges::min(samples));
    }

    const std::filesystem::path output = folder / "output.raw";
};

TEST_F(AudioTest, WithoutADeviceAnEffectLastsItsLengthInRealTimeLessPauses) {
    // No such driver exists, so opening the device fails and the audio has to keep time by itself.
    setenv("SDL_AUDIODRIVER", "nonesuch", 1);
    TheAudio().OpenDevice();
    // With game time at a standstill, only real time can bring the effect to its end.
    Time::SetScale(0);
    TheAudio().Play("bomb");
    RunFor(float(TheAudio().Bank().at("bomb").length) - 0.05f);
    TheAudio().SetPaused(true);
    // The effect has 0.05 s left here. The paused second must not use it up; the 0.1 s after the
    // pause then carries it past its end.
    RunFor(1);
    TheAudio().SetPaused(false);
    EXPECT_TRUE(TheAudio().IsPlaying("bomb"));
    RunFor(0.1f);
    EXPECT_FALSE(TheAudio().IsPlaying("bomb"));
}

TEST_F(AudioTest, MusicLoopsUntilOtherMusicReplacesIt) {
    TheAudio().Play("bgm_menu");
    TheAudio().Advance(1000);
    EXPECT_TRUE(TheAudio().IsPlaying("bgm_menu"));
    TheAudio().Play("bgm_game");
    // Starting the second piece ends the first, with no Stop for it.
    EXPECT_FALSE(TheAudio().IsPlaying("bgm_menu"));
    TheAudio().Stop("bgm_game");
    EXPECT_FALSE(TheAudio().IsPlaying("bgm_game"));
}

TEST_F(AudioTest, ACategoryActsOnItsOwnSoundsOnly) {
    const auto& calls = Record();
    TheAudio().Play("bgm_game");
    TheAudio().Play("bomb", 0.5f);
    // The category's volume multiplies the one given to Play: bomb goes from 0.50 to 0.5 * 0.2 =
    // 0.10. It also holds for sounds started later, so jump begins at 0.20.
    TheAudio().SetCategoryVolume("sfx_game", 0.2f);
    TheAudio().Play("jump");
    TheAudio().StopCategory("sfx_game", 0.25f);

    EXPECT_THAT(calls, ElementsAre("play bgm_game 1.00", "play bomb 0.50", "volume bomb 0.10", "play jump 0.20",
                                   "stop bomb 0.25", "stop jump 0.25"));
    EXPECT_TRUE(TheAudio().IsPlaying("bgm_game"));
    // A sound no longer counts as playing once it is told to stop, even though no frame of its
    // 0.25 s fade has run.
    EXPECT_FALSE(TheAudio().IsPlaying("bomb"));
}

TEST_F(AudioTest, CopiesInOneFrameSoundOnceButAreAllReported) {
    const auto& calls = Record();
    TheAudio().Play("hit");
    TheAudio().Play("hit");
    // The step begins a new frame, so the third hit reaches the mixer again: two calls for three
    // reported plays.
    Step();
    TheAudio().Play("hit");

    EXPECT_EQ(calls.size(), 2u);
    EXPECT_THAT(TheAudio().TakePlayed(), ElementsAre("hit", "hit", "hit"));
    // Taking the list empties it.
    EXPECT_THAT(TheAudio().TakePlayed(), ElementsAre());
}

TEST_F(AudioTest, BadEntriesAndUnknownIdsAreReportedAndTheRestPlays) {
    WriteAsset("sounds/torn.ogg", "OggS");
    WriteAsset("sounds/sounds.json", R"({
        "absent": {"category": "a", "volume": 1},
        "torn": {"category": "a", "volume": 1},
        "bomb": {"category": "a", "volume": 1, "maxCopies": 0},
        "hit": {"category": "a", "volume": 1}})");
    TheAudio().Play("kazoo");
    TheAudio().Play("hit");

    // The three bad entries are reported in the order of the file, ahead of the unknown id that is
    // played after them. None of them keeps hit from playing.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("absent"), HasSubstr("torn"), HasSubstr("maxCopies"), HasSubstr("kazoo")));
    EXPECT_THAT(TheAudio().TakePlayed(), ElementsAre("hit"));
}

TEST_F(AudioTest, TheDeviceNeverClipsAndFallsSilentWhenPausedOrStopped) {
    // Time for a change to work through before silence is measured; what is heard meanwhile is
    // thrown away.
    constexpr double Settle = 0.15;
    OpenDiskDevice();
    TheAudio().SetPaused(true);
    for (const auto& [id, sound] : TheAudio().Bank()) TheAudio().Play(id);
    ListenFor(Settle);
    EXPECT_EQ(ListenFor(0.05), 0);

    TheAudio().SetPaused(false);
    EXPECT_THAT(ListenFor(0.3), testing::AllOf(testing::Gt(0.1f), testing::Le(Limiter::Ceiling + 1e-4f)));

    TheAudio().StopCategory("sfx_game");
    // The music is turned down to almost nothing, not stopped, and the output must still be
    // exactly zero. Turning it up again below shows that it went on playing.
    TheAudio().SetCategoryVolume("bgm", 0.0001f);
    ListenFor(Settle);
    EXPECT_EQ(ListenFor(0.05), 0);

    TheAudio().SetCategoryVolume("bgm", 1);
    EXPECT_GT(ListenFor(0.3), 0.01f);
}

/// The largest jump between neighbouring samples of one channel where the sound falls silent for at least 10 ms or
/// comes back from it, and how many such edges there are.
std::pair<float, int> StepsAtSilence(const std::vector<float>& samples) {
    // 10 ms at 44100 Hz is 441 frames, or 882 samples over both channels. Shorter runs of zeros
    // are taken as part of the wave.
    constexpr std::size_t Shortest = 441 * 2;
    float largest = 0;
    int edges = 0;
    // Starts at 2 so that the frame before a silence, start - 2 and start - 1, can always be read.
    for (std::size_t start = 2; start < samples.size();) {
        std::size_t end = start;
        while (end < samples.size() && samples[end] == 0) ++end;
        // A silence that lasts to the end of the samples is not counted, as no return from it was
        // heard.
        if (end - start >= Shortest && end < samples.size()) {
            // The last frame before the silence and the first after it, both channels. Their
            // neighbours are zero, so their size is the size of the jump.
            for (const std::size_t edge : {start - 2, start - 1, end, end + 1}) {
                if (edge < samples.size()) largest = std::max(largest, std::abs(samples[edge]));
            }
            edges += 2;
        }
        start = end + 1;
    }
    return {largest, edges};
}

TEST_F(AudioTest, AnAdvertsPauseFadesTheSoundOutAndInWithoutAClick) {
    OpenDiskDevice();
    TheAudio().Play("bgm_menu");
    ListenFor(0.3);
    // A few pauses, so that no cut can land near a zero of the wave by luck.
    for (int pause = 0; pause < 4; ++pause) {
        const auto start = Mark();
        TheAudio().SetPaused(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        TheAudio().SetPaused(false);
        // The 0.35 s from before the pause hold all of its 0.1 s and the sound on both sides: one
        // silence, two edges.
        const auto [step, edges] = StepsAtSilence(HeardFrom(start, 0.35));
        EXPECT_EQ(edges, 2);
        EXPECT_LT(step, 0.005f);
    }
}

TEST(LimiterTest, LetsAQuietMixThroughAgainSoonAfterAPeak) {
    Limiter limiter(1000);
    std::vector<float> samples(2000, 0.5f);
    // A single peak far over the ceiling. It must come out exactly at the ceiling with its sign
    // kept, while the first and last samples pass unchanged, so the gain is fully back by the end
    // of the buffer.
    samples[3] = -4;
    limiter.Process(samples);

    EXPECT_EQ(samples.front(), 0.5f);
    EXPECT_FLOAT_EQ(samples[3], -Limiter::Ceiling);
    EXPECT_EQ(samples.back(), 0.5f);
}

}  // namespace
