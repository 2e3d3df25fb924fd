/*
 * Plays the house advert and raises the events that a network would raise, driven by a settings
 * file instead of the app key. Initialize must come first, since availability, caps, failure and
 * length are all read from those settings. Both kinds of advert go through Play, whose callback
 * raises the closing events later.
 */
#include "services/ads/house/HouseAdsSdk.h"

#include "engine/scene/Template.h"
#include "services/ServiceSettings.h"
#include "services/ads/house/HouseAdvert.h"

namespace Orrikel {

void HouseAdsSdk::Initialize(const std::string&, const std::vector<AdUnit>&) {
    settings = LoadServiceSettings<HouseAdsSettings>("HouseAdsSettings");
}

void HouseAdsSdk::SetApplicationPaused(bool isPaused) {
    if (advert) advert->SetPaused(isPaused);
}

void HouseAdsSdk::ValidateIntegration() {
    Log::Info("No ads network is connected: the house advert is shown instead.");
}

// The same list of placements holds for every ad unit.
bool HouseAdsSdk::IsPlacementCapped(AdUnit, const std::string& placement) {
    return std::ranges::count(settings.cappedPlacements, placement) > 0;
}

void HouseAdsSdk::ShowRewardedVideo(const std::string& placement) {
    constexpr auto Reason = "The house advert is set to fail.";
    // The thrown error reaches the caller itself, while the event below reaches only subscribers.
    // In neither case does an advert appear.
    if (settings.failure == HouseAdsFailure::Error) throw std::runtime_error(Reason);
    if (settings.failure == HouseAdsFailure::Event) return video.showFailed.Emit(Reason);

    Play([this, placement](bool wasWatched) {
        // An advert that is closed early raises only the closing, without a reward, so SSAgent
        // reports false.
        if (wasWatched) {
            video.ended.Emit();
            video.rewarded.Emit(placement);
        }
        video.closed.Emit();
        video.availabilityChanged.Emit(true);
    });
    video.opened.Emit();
    video.availabilityChanged.Emit(false);
    video.started.Emit();
}

void HouseAdsSdk::LoadInterstitial() {
    isInterstitialLoaded = settings.isAvailable;
    if (!isInterstitialLoaded) return interstitial.loadFailed.Emit("There is no advert.");
    interstitial.ready.Emit();
}

void HouseAdsSdk::ShowInterstitial(const std::string&) {
    // Showing uses up the loaded state, so each show needs a new LoadInterstitial before it.
    if (!std::exchange(isInterstitialLoaded, false)) return interstitial.showFailed.Emit("None is loaded.");
    Play([this](bool) { interstitial.closed.Emit(); });
    interstitial.opened.Emit();
    interstitial.showSucceeded.Emit();
}

void HouseAdsSdk::Play(std::function<void(bool)> onClosed) {
    advert = &Template("Services/HouseAdvert").Instantiate(object).Require<HouseAdvert>();
    advert->Play(settings.seconds, std::move(onClosed));
}

}  // namespace Orrikel
