#pragma once

#include "core/app/Gates.h"
#include "core/framework/ComponentSingleton.h"

namespace Orrikel::Vrom {

/// Starts the publisher's library, and is the consent gate that the splash screen asks.
class CrossPromoteManager : public ComponentSingleton<CrossPromoteManager>, public IConsentGate {
public:
    void Describe(Fields& fields) override;

    void ShowConsent(std::function<void()> callback) override;

private:
    void OnStart() override { Initialize(); }
    void Initialize();

    // These run on the library's thread, when this component may be gone, so they are given copies of what they need.
    static void OnConnectXelvo(bool isLogging, bool connected);
    static void ConsentApproved(const std::function<void()>& callback, bool approved);

    bool isLogging = true;
};

}  // namespace Orrikel::Vrom
