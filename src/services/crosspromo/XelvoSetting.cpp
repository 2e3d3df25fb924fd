/*
 * Loads the settings on first access and answers every lookup from that one copy, which the
 * setters in the header also change.
 */
#include "services/crosspromo/XelvoSetting.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "services/ServiceSettings.h"

namespace Lumadeck::Xelvo {

XelvoSetting& XelvoSetting::Instance() {
    auto& loaded = Engine::Global<std::optional<XelvoSetting>>();
    // An empty optional means that the settings are not read yet. The check takes no lock, so two
    // threads could both load.
    if (!loaded) loaded = Orrikel::LoadServiceSettings<XelvoSetting>("xelvoSettings");
    return *loaded;
}

void XelvoSetting::Describe(Engine::Fields& fields) {
    fields.Add(NAMED(isLoggingEnabled, gameId, urlScheme, isAutoCacheMoreGame, isCacheMoreGameOnStartOnly,
                     isAutoCacheInterstitial, moreGameAnimationType, interstitialAnimationType, Interstitials));
}

std::vector<std::string> XelvoSetting::InterstitialsLocationList() {
    std::vector<std::string> keys;
    for (const auto& entry : Instance().Interstitials) keys.push_back(entry.LocationKey);
    return keys;
}

std::string XelvoSetting::getLocationKeyFromName(const std::string& name) {
    const auto& entries = Instance().Interstitials;
    // The match is exact, and the first entry wins if two share a name.
    const auto entry = std::ranges::find(entries, name, &InterstitialData::Location);
    if (entry != entries.end()) return entry->LocationKey;
    Engine::Log::Warning("Location Name is not define: {}", name);
    return {};
}

}  // namespace Lumadeck::Xelvo
