#include "services/crosspromo/CrossPromoteManager.h"

#include "engine/base/Assets.h"
#include "engine/platform/Device.h"
#include "services/LogText.h"
#include "services/crosspromo/XelvoAgent.h"

// The agent's callbacks run on the library's thread, so they hold copies of what they need and never `this`.

namespace Orrikel::Vrom {

using Lumadeck::Xelvo::XelvoAgent;

REGISTER_COMPONENT(CrossPromoteManager);

void CrossPromoteManager::Describe(Fields& fields) {
    fields.Add(NAMED(isLogging));
}

void CrossPromoteManager::OnStart() {
    XelvoAgent::Instance().initClient();
    XelvoAgent::Instance().connect([isLogging = isLogging](bool connected) {
        if (isLogging) Log::Info("On Connect Xelvo Success: {}", LogText(connected));
    });
}

void CrossPromoteManager::ShowConsent(std::function<void()> callback) {
    const auto consentApproved = [callback = std::move(callback)](bool approved) {
        if (!approved) return Application::Quit();
        if (callback) callback();
    };

    auto& agent = XelvoAgent::Instance();
    if (agent.isConsentGiven()) return consentApproved(true);
    agent.showConsent(Assets::Load("settings/Addresses")["privacyPolicy"].String(), consentApproved);
}

}  // namespace Orrikel::Vrom
