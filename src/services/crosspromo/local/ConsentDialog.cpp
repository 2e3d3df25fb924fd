/*
 * Takes the open dialog or builds one from its template, wires its three buttons while it is
 * enabled, and sends the answer to the subscribers of OnAnswer.
 */
#include "services/crosspromo/local/ConsentDialog.h"

#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Lumadeck::Xelvo {

using namespace Engine;

REGISTER_COMPONENT(ConsentDialog);

ConsentDialog& ConsentDialog::Show(std::string privacyPolicyAddress) {
    auto* dialog = World::Find<ConsentDialog>();
    if (!dialog) dialog = &Template("Services/ConsentDialog").Instantiate().Require<ConsentDialog>();
    dialog->object->KeepAcrossScenes();
    // A second Show gives the open dialog a new address. The privacy button reads it at the click,
    // so the latest one is opened.
    dialog->address = std::move(privacyPolicyAddress);
    return *dialog;
}

void ConsentDialog::Describe(Fields& fields) {
    fields.Add(NAMED(acceptButton, declineButton, privacyButton));
}

void ConsentDialog::OnEnable() {
    whileEnabled += acceptButton->onClick.Subscribe([this] { Answer(true); });
    whileEnabled += declineButton->onClick.Subscribe([this] { Answer(false); });
    whileEnabled += privacyButton->onClick.Subscribe([this] { Application::OpenUrl(address); });
}

// Only accept and decline lead here, so a look at the privacy page leaves the question open.
void ConsentDialog::Answer(bool isGiven) {
    object->Destroy();
    answers.Emit(isGiven);
}

}  // namespace Lumadeck::Xelvo
