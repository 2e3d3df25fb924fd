#include "services/ads/AdsManager.h"

#include "services/ads/SSAgent.h"
#include "ui/lootbox/BlockerMenu.h"
#include "ui/lootbox/NotificationMenu.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(AdsManager);

static constexpr auto Placement = "Lootbox";

void AdsManager::OnStart() {
    SSAgent::Instance().setConsent(true);
}

bool AdsManager::IsVideoAdsAvailable() {
    return SSAgent::Instance().isVideoAdsAvailable(Placement);
}

void AdsManager::ShowVideoAds(std::function<void(bool)> callback) {
    const auto complete = [adsCompletedCallback = std::move(callback)](bool success) {
        UI::BlockerMenu::Close();
        if (!success) UI::NotificationMenu::Open();
        if (adsCompletedCallback) adsCompletedCallback(success);
    };

    UI::BlockerMenu::Open();
    auto& agent = SSAgent::Instance();
    if (agent.isShowingVideo() || !IsVideoAdsAvailable()) return complete(false);

    // The agent answers every show that it has taken on, also one that fails. It does not answer one that it refuses.
    agent.showVideoAds(Placement, complete);
    if (!agent.isShowingVideo()) complete(false);
}

}  // namespace Orrikel::Vrom
