#include "services/crosspromo/XelvoAgent.h"

#include "engine/base/Global.h"
#include "services/crosspromo/XelvoSetting.h"

namespace Lumadeck::Xelvo {

static std::string KeyOf(const std::string& name) {
    return XelvoSetting::Instance().getLocationKeyFromName(name);
}

XelvoAgent& XelvoAgent::Instance() {
    return Engine::Global<XelvoAgent>();
}

XelvoAgent::XelvoAgent() : m_client(XelvoClientFactory::buildXelvoClient()) {
    m_client->OnInitDone.Add([this] { m_initCallback.Fire(true); });
    m_client->OnInitFailed.Add([this](const std::string&) { m_initCallback.Fire(false); });
    m_client->OnMoreGameClosed.Add([this] { m_moreGameCallback.Fire(); });
    m_client->OnInterstitialClosed.Add([this] { m_interstitialCallback.Fire(); });
    m_client->OnConsentReturned.Add([this](bool isGiven) { m_consentCallback.Fire(isGiven); });
}

void XelvoAgent::initClient() {
    const auto& setting = XelvoSetting::Instance();
    m_client->setMoreGameCacheOnStartOnly(setting.isCacheMoreGameOnStartOnly);
    m_client->setInterstitialLocationList(setting.InterstitialsLocationList());
    m_client->initialize(setting.gameId, setting.isLoggingEnabled);
    m_client->setMoreGameAnimationType(setting.moreGameAnimationType);
    m_client->setInterstitialAnimationType(setting.interstitialAnimationType);
}

void XelvoAgent::connect(std::function<void(bool)> callback) {
    m_initCallback.Set(std::move(callback));
    m_client->connect();
}

void XelvoAgent::setAutoCacheMoreGame(bool isOn) {
    XelvoSetting::Instance().isAutoCacheMoreGame = isOn;
    m_client->setMoreGameAutoCache(isOn);
}

bool XelvoAgent::showMoreGame(std::function<void()> callback) {
    if (!m_client->showMoreGames()) return false;
    m_moreGameCallback.Set(std::move(callback));
    return true;
}

bool XelvoAgent::isInterstitialReady(const std::string& name) {
    return m_client->isInterstitialCached(KeyOf(name));
}

void XelvoAgent::cacheInterstitial(const std::string& name) {
    m_client->cacheInterstitial(KeyOf(name));
}

void XelvoAgent::setAutoCacheInterstitial(bool isOn) {
    XelvoSetting::Instance().isAutoCacheInterstitial = isOn;
    m_client->setInterstitialAutoCache(isOn);
}

bool XelvoAgent::showInterstitial(const std::string& name, std::function<void()> callback) {
    if (!m_client->showInterstitial(KeyOf(name))) return false;
    m_interstitialCallback.Set(std::move(callback));
    return true;
}

void XelvoAgent::showConsent(const std::string& privacyPolicyAddress, std::function<void(bool)> callback) {
    m_consentCallback.Set(std::move(callback));
    m_client->showConsentDialog(privacyPolicyAddress);
}

}  // namespace Lumadeck::Xelvo
