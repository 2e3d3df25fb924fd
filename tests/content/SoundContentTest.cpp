/*
 * Decodes each clip of the sound bank through SDL_mixer and measures the samples for length, peak,
 * loudness and a smooth end. The fixture opens a float stereo device for each test, and Decode
 * relies on that format, so it may only run between SetUp and TearDown.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/SoundBank.h"
#include "engine/base/Assets.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class SoundContentTest : public EngineTest {
protected:
    static constexpr int Rate = 44100;

    void SetUp() override {
        // The dummy driver needs no sound hardware. The hint must precede the opening, which picks
        // the driver, and its priority beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The final 0 forbids changes to the format, so the mixer converts clips to exactly this
        // rate and layout.
        ASSERT_EQ(Mix_OpenAudioDevice(Rate, AUDIO_F32SYS, 2, 512, nullptr, 0), 0);
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

    /// Interleaved stereo; empty when the clip does not decode.
    static std::vector<float> Decode(const Sound& sound) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(sound.file.c_str()),
                                                                         Mix_FreeChunk);
        if (!chunk) return {};
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        // Copies before the chunk is freed. alen counts bytes: 8 of them are two floats, one
        // stereo frame.
        return {samples, samples + chunk->alen / sizeof(float)};
    }
};

TEST_F(SoundContentTest, EveryClipIsListedAudibleUnclippedAndFreeOfClicks) {
    std::vector<std::string> listed;
    for (const auto& [id, sound] : LoadSoundBank()) {
        SCOPED_TRACE(id);
        listed.push_back(id);
        const auto samples = Decode(sound);
        ASSERT_FALSE(samples.empty());
        // Two samples make a frame: 88200 samples / 2 / 44100 = 1 second.
        EXPECT_NEAR(double(samples.size()) / 2 / Rate, sound.length, 0.001);

        const auto [lowest, highest] = std::minmax_element(samples.data(), samples.data() + samples.size());
        // -3 dBFS is 10^(-3/20), about 0.708.
        EXPECT_LT(std::max(-*lowest, *highest), 0.71f) << "peaks above -3 dBFS";
        const double energy = std::inner_product(samples.data(), samples.data() + samples.size(), samples.data(), 0.0);
        EXPECT_GT(sound.volume * std::sqrt(energy / double(samples.size())), 0.01) << "next to silent";

        // Music is compared with its own beginning, other clips with silence. The last sample
        // belongs to the right channel, hence index 1.
        const float afterTheEnd = sound.music ? samples[1] : 0;
        EXPECT_NEAR(samples.back(), afterTheEnd, 0.02f) << "clicks where it ends";
    }
    // Compares vectors, so the order has to agree too.
    EXPECT_EQ(listed, Assets::List("sounds", ".ogg"));
}

}  // namespace
