// Stands in for an ads network: every video and interstitial is the game's own advert, and there are no banners.
#pragma once

#include "services/ads/AdsSdk.h"

namespace Orrikel {

class HouseAdvert;

/// How a video fails: by the show-failed event, or by an error thrown from the call.
NAMED_ENUM(HouseAdsFailure, None, Event, Error)

struct HouseAdsSettings {
    void Describe(Fields& fields) { fields.Add(NAMED(isAvailable, cappedPlacements, failure, seconds)); }

    bool isAvailable = true;
    std::vector<std::string> cappedPlacements;
    HouseAdsFailure failure = HouseAdsFailure::None;
    float seconds = 5;  ///< Of real time, to be watched for the reward.
};

class HouseAdsSdk : public AdsSdk {
public:
    void Initialize(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void SetAdaptersDebug(bool) override {}
    void SetConsent(bool) override {}
    void SetApplicationPaused(bool isPaused) override;
    void ValidateIntegration() override;

    bool IsPlacementCapped(AdUnit unit, const std::string& placement) override;

    bool IsRewardedVideoAvailable() override { return settings.isAvailable; }
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() override { return isInterstitialLoaded; }
    void ShowInterstitial(const std::string& placement) override;

    void LoadBanner(BannerSize, BannerPosition, const std::string&) override {}
    void DestroyBanner() override {}

private:
    /// `onClosed` is told whether the advert ran to its end.
    void Play(std::function<void(bool)> onClosed);

    HouseAdsSettings settings;
    Ref<HouseAdvert> advert;
    bool isInterstitialLoaded = false;
};

}  // namespace Orrikel
