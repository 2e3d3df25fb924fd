/*
 * Turns the first touch of a frame into Action commands, which the broker passes on to its
 * subscribers. The broker adds its own touch source and hands it a pointer back to itself.
 */
#include "gameplay/hero/InputBroker.h"

#include "engine/platform/Input.h"
#include "engine/widgets/Pointer.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(InputBroker);

void InputBroker::SetInputDown(InputCommand command) {
    if (isEnabled) onInputDown.Emit(command);
}

void InputBroker::OnCreated() {
    activeInput = &object->Add<TouchInput>();
    activeInput->Construct(*this);
}

void TouchInput::OnFrame() {
    if (Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    switch (touch.phase) {
        case TouchPhase::Began:
            // Only the press is checked against widgets, so holds and a release can arrive without
            // a press before them.
            if (!IsPointerOverWidget(touch.fingerId)) inputBroker->SetInputDown(InputCommand::Action);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            inputBroker->SetInputHold(InputCommand::Action);
            break;
        case TouchPhase::Ended:
            inputBroker->SetInputRelease(InputCommand::Action);
            break;
        case TouchPhase::Canceled:
            break;
    }
}

}  // namespace Orrikel::Vrom
