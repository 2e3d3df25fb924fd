/*
 * Starts the cross-promotion agent and puts the consent question in front of the game's own
 * callback. The client is initialized before it is connected. Both ways through ShowConsent end in
 * ConsentApproved, which either goes on with the callback or quits the application.
 */
#include "services/crosspromo/CrossPromoteManager.h"

#include "engine/base/Assets.h"
#include "engine/platform/Device.h"
#include "services/LogText.h"
#include "services/crosspromo/XelvoAgent.h"

namespace Orrikel::Vrom {

using Lumadeck::Xelvo::XelvoAgent;

REGISTER_COMPONENT(CrossPromoteManager);

void CrossPromoteManager::Describe(Fields& fields) {
    fields.Add(NAMED(isLogging));
}

void CrossPromoteManager::Initialize() {
    XelvoAgent::Instance().initClient();
    XelvoAgent::Instance().connect(std::bind_front(OnConnectXelvo, isLogging));
}

void CrossPromoteManager::OnConnectXelvo(bool isLogging, bool connected) {
    if (isLogging) Log::Info("On Connect Xelvo Success: {}", LogText(connected));
}

void CrossPromoteManager::ShowConsent(std::function<void()> callback) {
    auto& agent = XelvoAgent::Instance();
    // Consent given earlier runs the callback at once, on the caller's thread and before this
    // returns.
    if (agent.isConsentGiven()) return ConsentApproved(callback, true);
    const auto address = Assets::Load("settings/Addresses")["privacyPolicy"].String();
    agent.showConsent(address, std::bind_front(ConsentApproved, std::move(callback)));
}

void CrossPromoteManager::ConsentApproved(const std::function<void()>& callback, bool approved) {
    // After a refusal the callback never runs.
    if (!approved) return Application::Quit();
    if (callback) callback();
}

}  // namespace Orrikel::Vrom
