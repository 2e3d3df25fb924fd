/*
 * Runs one rewarded video at a time between a freeze and a thaw of the game. showVideoAds stores
 * the callback, pauses the audio and stops the time scale; the SDK's events then only set flags
 * and a time stamp, and OnFrame delivers the outcome and undoes the freeze. The stored callback
 * doubles as the sign that a show is under way. Interstitials take a simpler path without a
 * freeze: closing one loads the next and runs its callback.
 */
#include "services/ads/SSAgent.h"

#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "services/LogText.h"
#include "services/ads/SSSettings.h"
#include "services/ads/house/HouseAdsSdk.h"

namespace Orrikel {
namespace {

bool IsPremium() {
    return SSSettings::Instance().premiumUser;
}

void Trace(const std::string& line) {
    if (SSSettings::Instance().isLoggingEnabled) Log::Info("{}", line);
}

// Premium is tested first, so it rules out banners even when they are enabled.
std::vector<AdUnit> AdUnits() {
    if (IsPremium()) return {AdUnit::RewardedVideo};
    if (SSSettings::Instance().bannerAdsEnabled) return {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner};
    return {AdUnit::RewardedVideo, AdUnit::Interstitial};
}

}  // namespace

SSAgent& SSAgent::Instance() {
    createInstanceIfNeeded();
    return *m_instance;
}

void SSAgent::createInstanceIfNeeded() {
    // The new component stores itself in m_instance from OnCreated, and Instance dereferences that
    // right after this call.
    if (!m_instance) Object::Create("AdsEventsHost").Add<SSAgent>();
}

void SSAgent::OnCreated() {
    // The first agent stays: a later one destroys its whole object before it touches the SDK.
    if (m_instance) return object->Destroy();
    m_instance = this;
    object->KeepAcrossScenes();
    sdk = object->Get<AdsSdk>();
    if (!sdk) sdk = &object->Add<HouseAdsSdk>();

    Trace("SSAgent::init");
    if (SSSettings::Instance().isLoggingEnabled) sdk->SetAdaptersDebug(true);
    sdk->Initialize(SSSettings::Instance().androidKey, AdUnits());

    SubscribeToVideos();
    // Premium users get no interstitial events and no first load, which matches
    // isInterstitialReady always answering false for them.
    if (IsPremium()) return;
    SubscribeToInterstitials();
    sdk->LoadInterstitial();
}

void SSAgent::SubscribeToVideos() {
    auto& events = sdk->video;
    whileAlive += events.availabilityChanged.Subscribe([](bool isAvailable) {
        Trace(std::string("SE_onRewardedVideoAvailabilityChangedEvent=>") + LogText(isAvailable));
    });
    whileAlive += events.started.Subscribe([] { Trace("SE_onRewardedVideoAdStartedEvent"); });
    whileAlive += events.opened.Subscribe([] { Trace("SE_onRewardedVideoAdOpenedEvent"); });
    // The reward alone does not start the delivery. It only sets the flag, so a reward that
    // arrives 0.1 seconds after the closing still counts, because OnFrame reads the flag later.
    whileAlive += events.rewarded.Subscribe([this](const std::string& placement) {
        Trace("SE_onRewardedVideoAdRewardedEvent=>" + placement);
        m_videoRewarding = true;
    });
    whileAlive += events.ended.Subscribe([this] {
        Trace("SE_onRewardedVideoAdEndedEvent");
        MarkVideoDone();
    });
    whileAlive += events.showFailed.Subscribe([this](const std::string& error) {
        Trace("SE_onRewardedVideoShowFailEvent=>" + error);
        MarkVideoDone();
    });
    whileAlive += events.closed.Subscribe([this] {
        Log::Info("SE_onRewardedVideoAdClosedEvent");
        MarkVideoDone();
    });
}

void SSAgent::SubscribeToInterstitials() {
    auto& events = sdk->interstitial;
    whileAlive += events.ready.Subscribe([] { Trace("SE_onInterstitialReadyEvent"); });
    whileAlive += events.loadFailed.Subscribe(
        [](const std::string& error) { Trace("SE_onInterstitialLoadFailedEvent=> " + error); });
    whileAlive += events.opened.Subscribe([] { Trace("SE_onInterstitialAdOpenedEvent"); });
    whileAlive += events.showSucceeded.Subscribe([] { Trace("SE_onInterstitialShowSucceededEvent"); });
    whileAlive += events.showFailed.Subscribe(
        [](const std::string& error) { Trace("SE_onInterstitialShowFailedEvent=> " + error); });
    whileAlive += events.clicked.Subscribe([] { Trace("SE_onInterstitialAdClickedEvent"); });
    whileAlive += events.closed.Subscribe([this] {
        Trace("SE_onInterstitialCloseEvent");
        sdk->LoadInterstitial();
        // The member is emptied before the call, so a callback that shows another interstitial can
        // store its own without losing it here.
        if (const auto callback = std::exchange(m_interstitialCallback, {})) callback();
    });
}

bool SSAgent::isVideoAdsAvailable(const std::string& placement) {
    if (!placement.empty() && sdk->IsPlacementCapped(AdUnit::RewardedVideo, placement)) return false;
    return sdk->IsRewardedVideoAvailable();
}

bool SSAgent::showVideoAds(const std::string& placement, std::function<void(bool)> callback) {
    // A second show would take the frozen time scale for the one to restore.
    if (isShowingVideo() || !sdk->IsRewardedVideoAvailable()) {
        Trace("Video Ads Not Available");
        return false;
    }
    // A missing callback becomes one that does nothing. An empty one would mean that no video is
    // showing, and OnFrame would then never undo the freeze.
    m_videoAdsCallback = callback ? std::move(callback) : [](bool) {};
    m_videoDone = m_videoRewarding = false;
    Global<Audio>().SetPaused(true);
    m_timeScaleNow = Time::Scale();
    Time::SetScale(0);

    try {
        sdk->ShowRewardedVideo(placement);
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(failure);
        // The stored callback stays, so OnFrame still answers it and thaws the game after the
        // interval, although this call returns false.
        MarkVideoDone();
        return false;
    }
}

// Each closing event restarts the wait: with the end at 10.0 and the closing at 10.2, delivery
// comes on the first frame after 10.5.
void SSAgent::MarkVideoDone() {
    m_videoDone = true;
    m_startTime = Time::RealTime();
}

void SSAgent::OnFrame() {
    // Measured in real time, because the time scale is 0 during the wait.
    if (!m_videoAdsCallback || !m_videoDone || Time::RealTime() - m_startTime <= INTERVAL_TIME) return;

    // The callback runs while the game is still frozen, and its failure must not leave it so.
    Guarded([this] { m_videoAdsCallback(m_videoRewarding); });
    // Cleared only after the call, so a callback that asks for another video at once is refused.
    m_videoAdsCallback = {};
    m_videoDone = m_videoRewarding = false;
    Global<Audio>().SetPaused(false);
    Time::SetScale(m_timeScaleNow);
}

void SSAgent::OnFocus(bool hasFocus) {
    sdk->SetApplicationPaused(!hasFocus);
}

bool SSAgent::isInterstitialReady() {
    if (IsPremium()) return false;
    if (sdk->IsInterstitialReady()) return true;
    sdk->LoadInterstitial();
    return false;
}

bool SSAgent::showInterstitial(const std::string& placement, std::function<void()> callback) {
    if (!isInterstitialReady()) return false;
    // Stored before the show, so that a closing reported during the call already finds it.
    m_interstitialCallback = std::move(callback);
    sdk->ShowInterstitial(placement);
    return true;
}

void SSAgent::loadBanner(BannerSize size, BannerPosition position, const std::string& placement) {
    if (IsPremium() || (!placement.empty() && sdk->IsPlacementCapped(AdUnit::Banner, placement))) return;
    sdk->LoadBanner(size, position, placement);
}

}  // namespace Orrikel
