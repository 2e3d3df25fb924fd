#include "services/crosspromo/local/LocalXelvoromo.h"

#include <fcntl.h>

#include <future>
#include <set>
#include <sstream>

#include "engine/platform/Device.h"
#include "engine/storage/SideFile.h"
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

/// More than any answer; the rest of a longer file is not read.
constexpr std::size_t LongestAnswer = 4096;

bool IsConsentStored() {
    if (Application::DataFolder().empty()) return false;
    try {
        std::string answer;
        std::istringstream(ReadSideFile(ConsentFile(), LongestAnswer).value_or("")) >> answer;
        return answer == "accepted";
    } catch (const FileRefused& refusal) {
        Log::Warning("Cannot read {} ({}): consent is asked for.", ConsentFile().string(), refusal.reason);
        return false;
    }
}

void StoreConsent(bool isGiven) {
    // Without a data folder the answer is not kept, and consent is asked for at every start, as the start has said.
    if (Application::DataFolder().empty()) return;
    try {
        SideFile(ConsentFile(), O_WRONLY | O_CREAT | O_TRUNC).Write(isGiven ? "accepted\n" : "declined\n");
    } catch (const FileRefused& refusal) {
        Log::Warning("Cannot write {} ({}): consent will be asked for again.", ConsentFile().string(), refusal.reason);
    }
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
