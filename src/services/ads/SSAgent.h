// The wrapper over the ads SDK. It freezes the game while a rewarded video plays, and delivers the outcome a moment
// after the video's last event, because networks report the reward, the end and the closing in any order.
#pragma once

#include "services/ads/AdsSdk.h"

namespace Orrikel {

class SSAgent : public Component {
public:
    /// Seconds of real time from the video's last event to the delivery of its outcome.
    static constexpr double INTERVAL_TIME = 0.3;

    static SSAgent& Instance();
    static void createInstanceIfNeeded();

    void setConsent(bool allow) { sdk->SetConsent(allow); }
    void validateIntegration() { sdk->ValidateIntegration(); }

    bool isVideoAdsAvailable(const std::string& placement = {});
    /// Whether the show was started. `callback` is told whether the reward was earned. It is dropped when there is no
    /// video or one is showing already, and told false later when the SDK's call fails.
    bool showVideoAds(const std::string& placement, std::function<void(bool)> callback);
    /// From a show until the delivery of its outcome.
    bool isShowingVideo() const { return bool(m_videoAdsCallback); }

    /// Loads one when there is none.
    bool isInterstitialReady();
    /// Whether the show was started. `callback` runs when the interstitial closes.
    bool showInterstitial(const std::string& placement, std::function<void()> callback);

    void loadBanner(BannerSize size, BannerPosition position, const std::string& placement = {});
    void destroyBanner() { sdk->DestroyBanner(); }

private:
    /// Uses the SDK on its own object, or adds the house one.
    void OnCreated() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;

    void SubscribeToVideos();
    void SubscribeToInterstitials();
    void MarkVideoDone();

    static inline Ref<SSAgent> m_instance;

    Ref<AdsSdk> sdk;
    bool m_videoDone = false;  ///< The video has ended, closed or failed.
    bool m_videoRewarding = false;
    std::function<void(bool)> m_videoAdsCallback;
    std::function<void()> m_interstitialCallback;
    double m_startTime = 0;    ///< The real time at which the video was last reported done.
    float m_timeScaleNow = 1;  ///< The time scale before the video.
};

}  // namespace Orrikel
