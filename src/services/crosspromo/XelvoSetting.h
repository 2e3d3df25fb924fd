#pragma once

#include "engine/base/Fields.h"
#include "services/crosspromo/IXelvoClient.h"

namespace Lumadeck::Xelvo {

/// A place where the game may show an interstitial.
struct InterstitialData {
    void Describe(Engine::Fields& fields) { fields.Add(NAMED(Location, LocationKey)); }

    std::string Location;     ///< What the game calls it.
    std::string LocationKey;  ///< What the library calls it.
};

/// How the library is started. Changes stay in memory.
class XelvoSetting {
public:
    /// Read on first use. Main thread only.
    static XelvoSetting& Instance();

    void Describe(Engine::Fields& fields);

    static const std::string& GameId() { return Instance().gameId; }
    static const std::string& UrlScheme() { return Instance().urlScheme; }
    static bool isLogging() { return Instance().isLoggingEnabled; }
    static bool isAutoCachedMoreGame() { return Instance().isAutoCacheMoreGame; }
    static bool isAutoCachedMoreGameOnStart() { return Instance().isCacheMoreGameOnStartOnly; }
    static bool isAutoCachedInterstitial() { return Instance().isAutoCacheInterstitial; }
    static XelvoDefine::AnimationType MoreGameAnimationType() { return Instance().moreGameAnimationType; }
    static XelvoDefine::AnimationType InterstitialAnimationType() { return Instance().interstitialAnimationType; }
    /// Every location's key, in order.
    static std::vector<std::string> InterstitialsLocationList();
    /// An unknown name logs a warning and gives the empty key.
    static std::string getLocationKeyFromName(const std::string& name);

    static void setAutoCacheMoreGame(bool isOn) { Instance().isAutoCacheMoreGame = isOn; }
    static void setAutoCacheInterstitial(bool isOn) { Instance().isAutoCacheInterstitial = isOn; }
    static void setDebugMode(bool isOn) { Instance().isLoggingEnabled = isOn; }

private:
    bool isLoggingEnabled = false;  ///< The library's debug mode.
    std::string gameId;
    std::string urlScheme;
    bool isAutoCacheMoreGame = true;
    bool isCacheMoreGameOnStartOnly = true;
    bool isAutoCacheInterstitial = true;
    XelvoDefine::AnimationType moreGameAnimationType = XelvoDefine::AnimationType::FromBottom;
    XelvoDefine::AnimationType interstitialAnimationType = XelvoDefine::AnimationType::FromBottom;
    std::vector<InterstitialData> Interstitials;
};

}  // namespace Lumadeck::Xelvo
