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
struct XelvoSetting {
    /// Read on first use. Main thread only.
    static XelvoSetting& Instance();

    void Describe(Engine::Fields& fields);

    /// Every location's key, in order.
    std::vector<std::string> InterstitialsLocationList() const;
    /// An unknown name logs a warning and gives the empty key.
    std::string getLocationKeyFromName(const std::string& name) const;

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
