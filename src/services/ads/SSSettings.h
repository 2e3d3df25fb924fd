#pragma once

#include "engine/base/Global.h"
#include "services/ServiceSettings.h"

namespace Orrikel {

/// How the ads SDK is started.
struct SSSettings {
    /// Read on first use.
    static const SSSettings& Instance() {
        auto& loaded = Global<std::optional<SSSettings>>();
        if (!loaded) loaded = LoadServiceSettings<SSSettings>("SSSettings");
        return *loaded;
    }

    void Describe(Fields& fields) {
        fields.Add(NAMED(isLoggingEnabled, iOSKey, androidKey, xiaoMiKey, bannerAdsEnabled, premiumUser));
    }

    bool isLoggingEnabled = false;
    std::string iOSKey, androidKey, xiaoMiKey;  ///< The app key for each store. The game uses `androidKey`.
    bool bannerAdsEnabled = false;
    bool premiumUser = false;  ///< Sees rewarded videos only.
};

}  // namespace Orrikel
