/*
 * Joins the settings, the platform's client and the callers' callbacks. The constructor ties the
 * client's events to one-shot slots; a method that takes a callback stores it in the matching
 * slot, and the event later empties the slot and runs it. Each slot holds one callback, so a newer
 * one replaces one that is still waiting. Interstitial names are turned into location keys on the
 * way to the client.
 */
#include "services/crosspromo/XelvoAgent.h"

#include "engine/base/Global.h"
#include "services/crosspromo/XelvoSetting.h"

namespace Lumadeck::Xelvo {

XelvoAgent& XelvoAgent::Instance() {
    return Engine::Global<XelvoAgent>();
}

XelvoAgent::XelvoAgent() : m_client(XelvoClientFactory::buildXelvoClient()) {
    m_client->OnInitDone.Add([this] { m_initCallback.Fire(true); });
    // Success and failure share one slot, so whichever comes first uses up the callback.
    m_client->OnInitFailed.Add([this](const std::string&) { m_initCallback.Fire(false); });
    m_client->OnMoreGameClosed.Add([this] { m_moreGameCallback.Fire(); });
    m_client->OnInterstitialClosed.Add([this] { m_interstitialCallback.Fire(); });
    m_client->OnConsentReturned.Add([this](bool isGiven) { m_consentCallback.Fire(isGiven); });
}

void XelvoAgent::initClient() {
    m_client->setMoreGameCacheOnStartOnly(XelvoSetting::isAutoCachedMoreGameOnStart());
    m_client->setInterstitialLocationList(XelvoSetting::InterstitialsLocationList());
    // The logging setting also serves as the client's debug flag.
    m_client->initialize(XelvoSetting::GameId(), XelvoSetting::isLogging());
    m_client->setMoreGameAnimationType(XelvoSetting::MoreGameAnimationType());
    m_client->setInterstitialAnimationType(XelvoSetting::InterstitialAnimationType());
}

void XelvoAgent::connect(std::function<void(bool)> callback) {
    // Stored before connecting, so that an outcome raised during the call finds it.
    m_initCallback.Set(std::move(callback));
    m_client->connect();
}

void XelvoAgent::setAutoCacheMoreGame(bool isOn) {
    // Kept in the settings as well as passed to the client, so the two agree.
    XelvoSetting::setAutoCacheMoreGame(isOn);
    m_client->setMoreGameAutoCache(isOn);
}

bool XelvoAgent::showMoreGame(std::function<void()> callback) {
    // When nothing is shown, the new callback is dropped and the slot keeps what it held.
    if (!m_client->showMoreGames()) return false;
    m_moreGameCallback.Set(std::move(callback));
    return true;
}

bool XelvoAgent::isInterstitialReady(const std::string& name) {
    return m_client->isInterstitialCached(XelvoSetting::getLocationKeyFromName(name));
}

void XelvoAgent::cacheInterstitial(const std::string& name) {
    m_client->cacheInterstitial(XelvoSetting::getLocationKeyFromName(name));
}

void XelvoAgent::setAutoCacheInterstitial(bool isOn) {
    XelvoSetting::setAutoCacheInterstitial(isOn);
    m_client->setInterstitialAutoCache(isOn);
}

bool XelvoAgent::showInterstitial(const std::string& name, std::function<void()> callback) {
    if (!m_client->showInterstitial(XelvoSetting::getLocationKeyFromName(name))) return false;
    m_interstitialCallback.Set(std::move(callback));
    return true;
}

void XelvoAgent::showConsent(const std::string& privacyPolicyAddress, std::function<void(bool)> callback) {
    // Stored before the dialog opens, so that an immediate answer is not lost.
    m_consentCallback.Set(std::move(callback));
    m_client->showConsentDialog(privacyPolicyAddress);
}

}  // namespace Lumadeck::Xelvo
