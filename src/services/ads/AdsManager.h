#pragma once

#include "core/app/Gates.h"
#include "core/framework/ComponentSingleton.h"

namespace Orrikel::Vrom {

/// The game's gate to rewarded videos. It blocks the menus while one plays, and tells the player when one fails.
class AdsManager : public ComponentSingleton<AdsManager>, public IAdsGate {
public:
    bool IsVideoAdsAvailable() override;
    /// `callback` is called exactly once: at once when no video can be shown, otherwise after the video.
    void ShowVideoAds(std::function<void(bool)> callback) override;

private:
    void OnStart() override;
};

}  // namespace Orrikel::Vrom
