/*
 * Tests the adverts agent against an SDK that does nothing by itself: the test emits ended, closed
 * and rewarded when it wants and steps the frames between them. While a video is on, time and
 * audio stand still. After the closing the agent waits a little for a late reward, then calls back
 * once and restores the game. The last test checks how the settings choose the advert units.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Global.h"
#include "engine/time/Time.h"
#include "services/ads/SSAgent.h"
#include "services/ads/house/HouseAdsSdk.h"
#include "support/EngineTest.h"

using namespace Orrikel;
using namespace testing;

namespace {

/// Shows nothing, and leaves its events to the test.
struct ScriptedSdk : HouseAdsSdk {
    void Initialize(const std::string& appKey, const std::vector<AdUnit>& adUnits) override {
        key = appKey;
        units = adUnits;
    }
    void ShowRewardedVideo(const std::string&) override {}
    void ShowInterstitial(const std::string&) override {}

    std::string key;
    std::vector<AdUnit> units;
};

class SSAgentTest : public EngineTest {
protected:
    // A frame of 1/64 s is exact in binary, so adding up frames brings no rounding into the tests
    // that count them.
    SSAgentTest() { framesPerSecond = 64; }

    void StartAgent() {
        auto& host = Object::Create("AdsEventsHost");
        sdk = &host.Add<ScriptedSdk>();
        host.Add<SSAgent>();
    }

    bool Show() {
        return SSAgent::Instance().showVideoAds("Lootbox", [this](bool rewarded) {
            // The callback runs before the game is restored, so it still sees time and audio
            // stopped.
            EXPECT_TRUE(IsFrozen());
            outcomes.push_back(rewarded);
        });
    }

    static bool IsFrozen() { return Time::Scale() == 0 && Global<Audio>().IsPaused(); }

    Engine::Ref<ScriptedSdk> sdk;
    std::vector<bool> outcomes;
};

}  // namespace

TEST_F(SSAgentTest, DeliversAfterTheLastEventAndRestoresTheGame) {
    StartAgent();
    // A scale other than 1 shows that the agent restores the earlier value and not simply the
    // normal one.
    Time::SetScale(0.5f);
    ASSERT_TRUE(Show());
    // A second request is refused while the first video is on, and its callback must not run
    // either.
    EXPECT_FALSE(Show());
    RunFor(2);

    sdk->video.ended.Emit();
    RunFor(0.2f);
    sdk->video.closed.Emit();
    Step(19);  // 0.297 s
    // The reward comes after the closing and must still count. Nothing is delivered within the
    // event itself; the outcome follows in the next frame.
    sdk->video.rewarded.Emit("Lootbox");
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_TRUE(IsFrozen());

    Step();
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(Global<Audio>().IsPaused());
}

TEST_F(SSAgentTest, LateEventsDoNotReachTheNextVideo) {
    StartAgent();
    for (int video = 0; video < 2; ++video) {
        Show();
        RunFor(1);
        // Closed without a reward, so the outcome is false by the end of this second. The reward
        // that follows is too late for this video and, if it were remembered, would turn the
        // second outcome into true.
        sdk->video.closed.Emit();
        RunFor(1);
        sdk->video.rewarded.Emit("Lootbox");
        sdk->video.ended.Emit();
        RunFor(1);
    }
    EXPECT_THAT(outcomes, ElementsAre(false, false));
}

TEST_F(SSAgentTest, AFailingCallbackDoesNotLeaveTheGameFrozen) {
    StartAgent();
    // The exception must end up in the log, and the time scale must still return to 1.
    SSAgent::Instance().showVideoAds("", [](bool) { throw std::runtime_error("broken"); });
    sdk->video.closed.Emit();
    RunFor(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SSAgentTest, TheSettingsChooseTheAdUnits) {
    using enum AdUnit;
    const std::pair<std::string, std::vector<AdUnit>> cases[] = {
        {R"("premiumUser": false)", {RewardedVideo, Interstitial}},
        {R"("bannerAdsEnabled": true)", {RewardedVideo, Interstitial, Banner}},
        {R"("bannerAdsEnabled": true, "premiumUser": true)", {RewardedVideo}},
    };
    for (const auto& [settings, units] : cases) {
        // Each case needs a new agent, and the settings file has to be in place before it starts.
        Restart();
        WriteAsset("settings/SSSettings.json", R"({"androidKey": "key", )" + settings + "}");
        StartAgent();
        EXPECT_EQ(sdk->key, "key");
        EXPECT_EQ(sdk->units, units);

        int closed = 0;
        const bool isShown = SSAgent::Instance().showInterstitial("", [&] { ++closed; });
        // Closing twice must call back once, and not at all if nothing was shown.
        sdk->interstitial.closed.Emit();
        sdk->interstitial.closed.Emit();
        // In these cases a list with more than one unit is exactly a list that contains
        // Interstitial.
        EXPECT_EQ(isShown, units.size() > 1);
        EXPECT_EQ(closed, int(isShown));
    }
}
