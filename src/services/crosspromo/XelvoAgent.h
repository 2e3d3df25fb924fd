// The facade of the publisher's library: it applies the settings and turns the client's events into callbacks.
// Call it from the main thread. Each callback runs at most once, on the library's thread.
#pragma once

#include "services/crosspromo/IXelvoClient.h"

namespace Lumadeck::Xelvo {

class XelvoAgent {
public:
    static XelvoAgent& Instance();
    XelvoAgent();

    void initClient();
    /// `callback` is told whether the library came up.
    void connect(std::function<void(bool)> callback);
    void setCustomUserId(const std::string& id) { m_client->setCustomUserId(id); }
    void setCustomLanguage(const std::string& language) { m_client->setCustomLanguage(language); }

    bool isMoreGameReady() { return m_client->isMoreGameCached(); }
    void cacheMoreGame() { m_client->cacheMoreGames(); }
    void setAutoCacheMoreGame(bool isOn);
    void setMoreGameAnimationType(XelvoDefine::AnimationType type) { m_client->setMoreGameAnimationType(type); }
    /// Whether the page is shown; only then does `callback` run, when it closes.
    bool showMoreGame(std::function<void()> callback);

    // Locations go by their names in the settings.
    bool isInterstitialReady(const std::string& name);
    void cacheInterstitial(const std::string& name);
    void cacheAllInterstitials() { m_client->cacheAllInterstitials(); }
    void setAutoCacheInterstitial(bool isOn);
    void setInterstitialAnimationType(XelvoDefine::AnimationType type) { m_client->setInterstitialAnimationType(type); }
    /// Whether it is shown; only then does `callback` run, when it closes.
    bool showInterstitial(const std::string& name, std::function<void()> callback);

    std::string getDeepLinkData() { return m_client->getDeepLinkData(); }
    void removeDeepLinkData() { m_client->removeDeepLinkData(); }

    bool isConsentGiven() { return m_client->isConsentGiven(); }
    void setConsent(bool isGiven) { m_client->setConsent(isGiven); }
    /// `callback` is told the player's answer.
    void showConsent(const std::string& privacyPolicyAddress, std::function<void(bool)> callback);

private:
    OneShot<bool> m_initCallback;
    OneShot<> m_moreGameCallback;
    OneShot<> m_interstitialCallback;
    OneShot<bool> m_consentCallback;
    std::unique_ptr<IXelvoClient> m_client;  ///< Last, so that its events have stopped before the slots go.
};

}  // namespace Lumadeck::Xelvo
