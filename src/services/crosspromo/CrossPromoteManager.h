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
    void OnStart() override;

    bool isLogging = true;
};

}  // namespace Orrikel::Vrom
