// What the game needs of an ads mediation SDK. An implementation is a component on the SSAgent's object, and raises
// its events on the main thread. An empty placement stands for the SDK's default one.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel {

enum class AdUnit { RewardedVideo, Interstitial, Banner };
enum class BannerSize { Standard, Large, Rectangle, Adaptive };
enum class BannerPosition { Top, Bottom };

class AdsSdk : public Component {
public:
    struct {
        Subject<bool> availabilityChanged;
        Subject<> opened, started, ended, closed;
        Subject<std::string> rewarded;    ///< The placement.
        Subject<std::string> showFailed;  ///< The error.
    } video;

    struct {
        Subject<> ready, opened, showSucceeded, clicked, closed;
        Subject<std::string> loadFailed, showFailed;  ///< The error.
    } interstitial;

    virtual void Initialize(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void SetAdaptersDebug(bool isOn) = 0;
    virtual void SetConsent(bool isGiven) = 0;
    virtual void SetApplicationPaused(bool isPaused) = 0;
    virtual void ValidateIntegration() = 0;

    virtual bool IsPlacementCapped(AdUnit unit, const std::string& placement) = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    /// Takes over the screen, and reports through `video`. May throw.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement) = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Orrikel
