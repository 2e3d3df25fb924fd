// Stands in for the publisher's Java library. It asks for consent and keeps the answer in the data folder. It has no
// server, and so never has a page or an interstitial to show.
#pragma once

#include "engine/reactive/Subscription.h"
#include "services/crosspromo/Java.h"

namespace Lumadeck::Xelvo {

class LocalXelvoromo final : public Java::Object {
public:
    LocalXelvoromo();

    Java::Value Call(const std::string& method, const Java::Arguments& arguments) override;

private:
    struct Notification {
        std::string method;
        Java::Arguments arguments;
    };

    void ShowConsentDialog(const std::string& privacyPolicyAddress);
    void NotifyListener();

    Java::Proxy* listener = nullptr;
    std::vector<Notification> pending;
    Engine::Subscription everyFrame;
    Engine::Subscription answer;
};

}  // namespace Lumadeck::Xelvo
