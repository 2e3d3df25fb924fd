#pragma once

#include "engine/widgets/Button.h"

namespace Lumadeck::Xelvo {

/// Asks for consent above every menu, and goes when it is answered.
class ConsentDialog : public Engine::Component {
public:
    /// Opens it, unless it is open.
    static ConsentDialog& Show(std::string privacyPolicyAddress);

    void Describe(Engine::Fields& fields) override;

    /// Whether the player accepted.
    Engine::Observable<bool>& OnAnswer() { return answers; }

private:
    void OnEnable() override;
    void Answer(bool isGiven);

    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::Button> declineButton;
    Engine::Ref<Engine::Button> privacyButton;

    std::string address;
    Engine::Subject<bool> answers;
};

}  // namespace Lumadeck::Xelvo
