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

    void Note(const char* call, const Sound& sound, float value) {
        calls.push_back(fmt::format("{} {} {:.2f}", call, sound.id, value));
    }

    std::vector<std::string> calls;
};

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    static Audio& TheAudio() { return Global<Audio>(); }

    static const std::vector<std::string>& Record() {
        auto mixer = std::make_unique<RecordingMixer>();
        const auto& calls = mixer->calls;
        TheAudio().Connect(std::move(mixer));
        return calls;
    }

    /// The real mixer, playing into a file.
    void OpenDiskDevice() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        TheAudio().OpenDevice();
    }

    /// The loudest sample in the next `seconds` that the disk device writes.
    float ListenFor(double seconds) {
        std::vector<float> samples(static_cast<std::size_t>(seconds * 44100) * 2);
        const auto bytes = samples.size() * sizeof(float);
        const auto start = std::filesystem::file_size(output);
        for (int waits = 0; waits < 2000 && std::filesystem::file_size(output) < start + bytes; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream file(output, std::ios::binary);
        file.seekg(std::streamoff(start)).read(reinterpret_cast<char*>(samples.data()), std::streamsize(bytes));
        EXPECT_TRUE(file.good()) << "the device stopped writing";
        return std::max(std::ranges::max(samples), -std::ranges::min(samples));
    }

    const std::filesystem::path output = folder / "output.raw";
};

TEST_F(AudioTest, WithoutADeviceAnEffectLastsItsLengthInRealTimeLessPauses) {
    setenv("SDL_AUDIODRIVER", "nonesuch", 1);
    TheAudio().OpenDevice();
    Time::SetScale(0);
    TheAudio().Play("bomb");
    RunFor(float(TheAudio().Bank().at("bomb").length) - 0.05f);
    TheAudio().SetPaused(true);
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
    EXPECT_FALSE(TheAudio().IsPlaying("bgm_menu"));
    TheAudio().Stop("bgm_game");
    EXPECT_FALSE(TheAudio().IsPlaying("bgm_game"));
}

TEST_F(AudioTest, ACategoryActsOnItsOwnSoundsOnly) {
    const auto& calls = Record();
    TheAudio().Play("bgm_game");
    TheAudio().Play("bomb", 0.5f);
    TheAudio().SetCategoryVolume("sfx_game", 0.2f);
    TheAudio().Play("jump");
    TheAudio().StopCategory("sfx_game", 0.25f);

    EXPECT_THAT(calls, ElementsAre("play bgm_game 1.00", "play bomb 0.50", "volume bomb 0.10", "play jump 0.20",
                                   "stop bomb 0.25", "stop jump 0.25"));
    EXPECT_TRUE(TheAudio().IsPlaying("bgm_game"));
    EXPECT_FALSE(TheAudio().IsPlaying("bomb"));
}

TEST_F(AudioTest, CopiesInOneFrameSoundOnceButAreAllReported) {
    const auto& calls = Record();
    TheAudio().Play("hit");
    TheAudio().Play("hit");
    Step();
    TheAudio().Play("hit");

    EXPECT_EQ(calls.size(), 2u);
    EXPECT_THAT(TheAudio().TakePlayed(), ElementsAre("hit", "hit", "hit"));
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

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("absent"), HasSubstr("torn"), HasSubstr("maxCopies"), HasSubstr("kazoo")));
    EXPECT_THAT(TheAudio().TakePlayed(), ElementsAre("hit"));
}

TEST_F(AudioTest, TheDeviceNeverClipsAndFallsSilentWhenPausedOrStopped) {
    constexpr double Settle = 0.15;
    OpenDiskDevice();
    TheAudio().SetPaused(true);
    for (const auto& [id, sound] : TheAudio().Bank()) TheAudio().Play(id);
    ListenFor(Settle);
    EXPECT_EQ(ListenFor(0.05), 0);

    TheAudio().SetPaused(false);
    EXPECT_THAT(ListenFor(0.3), testing::AllOf(testing::Gt(0.1f), testing::Le(Limiter::Ceiling + 1e-4f)));

    TheAudio().StopCategory("sfx_game");
    TheAudio().SetCategoryVolume("bgm", 0.0001f);
    ListenFor(Settle);
    EXPECT_EQ(ListenFor(0.05), 0);

    TheAudio().SetCategoryVolume("bgm", 1);
    EXPECT_GT(ListenFor(0.3), 0.01f);
}

TEST(LimiterTest, LetsAQuietMixThroughAgainSoonAfterAPeak) {
    Limiter limiter(1000);
    std::vector<float> samples(2000, 0.5f);
    samples[3] = -4;
    limiter.Process(samples);

    EXPECT_EQ(samples.front(), 0.5f);
    EXPECT_FLOAT_EQ(samples[3], -Limiter::Ceiling);
    EXPECT_EQ(samples.back(), 0.5f);
}

}  // namespace
