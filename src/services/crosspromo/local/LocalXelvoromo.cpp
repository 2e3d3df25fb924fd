#include "services/crosspromo/local/LocalXelvoromo.h"

#include <fstream>
#include <future>
#include <set>

#include "engine/platform/Device.h"
#include "engine/time/Time.h"
#include "services/crosspromo/local/ConsentDialog.h"

namespace Lumadeck::Xelvo {
namespace {

using namespace Engine;

constexpr auto NothingToShow = "No server is connected.";

/// They only matter to pages and interstitials.
const std::set<std::string> MethodsWithoutEffect{
    "setScreenOrientation",
    "setCustomId",
    "setCustomLang",
    "setAutoCacheMoreGame",
    "setMoreGameAnimationType",
    "setAutoCacheMoreGameOnStartOnly",
    "setAutoCacheInterstitial",
    "setInterstitialLocationList",
    "cacheAllInterstitials",
    "setInterstitialAnimationType",
    "removeDeepLinkData",
};
const std::set<std::string> MethodsAnsweringFalse{"isMoreGameReady", "showMoreGames", "isInterstitialReady",
                                                  "showInterstitial"};

std::filesystem::path ConsentFile() {
    return Application::DataFolder() / "consent.txt";
}

bool IsConsentStored() {
    if (Application::DataFolder().empty()) return false;
    std::string answer;
    std::ifstream(ConsentFile()) >> answer;
    return answer == "accepted";
}

void StoreConsent(bool isGiven) {
    if (Application::DataFolder().empty()) return;  // Nothing is kept, as was said.
    std::ofstream file(ConsentFile());
    file << (isGiven ? "accepted" : "declined") << std::endl;
    if (!file) Log::Warning("Cannot write {}: consent will be asked for again.", ConsentFile().string());
}

}  // namespace

LocalXelvoromo::LocalXelvoromo() : everyFrame(EveryFrame().Subscribe([this] { NotifyListener(); })) {}

Java::Value LocalXelvoromo::Call(const std::string& method, const Java::Arguments& arguments) {
    if (method == "isConsentGiven") return IsConsentStored();
    if (method == "getDeepLinkData") return std::string();
    if (MethodsAnsweringFalse.contains(method)) return false;

    if (method == "initialize") {
        listener = std::get<Java::Proxy*>(arguments.at(2));
    } else if (method == "connect") {
        pending.push_back({"onInitDone"});
    } else if (method == "setConsent") {
        StoreConsent(std::get<bool>(arguments.at(0)));
    } else if (method == "showConsentDialog") {
        ShowConsentDialog(std::get<std::string>(arguments.at(0)));
    } else if (method == "cacheMoreGames") {
        pending.push_back({"onMoreGamesCachedError", {NothingToShow}});
    } else if (method == "cacheInterstitial") {
        pending.push_back({"onInterstitialCachedError", {arguments.at(0), NothingToShow}});
    } else if (!MethodsWithoutEffect.contains(method)) {
        throw std::runtime_error("Xelvoromo has no method " + method);
    }
    return {};
}

void LocalXelvoromo::ShowConsentDialog(const std::string& privacyPolicyAddress) {
    answer = ConsentDialog::Show(privacyPolicyAddress).OnAnswer().Subscribe([this](bool isGiven) {
        StoreConsent(isGiven);
        pending.push_back({"onConsentDialogResult", {isGiven}});
    });
}

// The listener is called on another thread, as the library's contract says. The frame waits for that thread, so that
// the same inputs still give the same game, and nothing is left running at shutdown.
void LocalXelvoromo::NotifyListener() {
    if (!listener || pending.empty()) return;
    std::async(std::launch::async, [this, notifications = std::exchange(pending, {})] {
        for (const auto& [method, arguments] : notifications) listener->Invoke(method, arguments);
    }).get();
}

}  // namespace Lumadeck::Xelvo
