// The run's input: a touch anywhere that is not on a widget.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

enum class InputCommand { Action, Back };

class InputBase;

/// Hands the commands of an input source out as three streams.
class InputBroker : public Component {
public:
    void SetInputDown(InputCommand command);
    void SetInputHold(InputCommand command) { onInputHold.Emit(command); }
    void SetInputRelease(InputCommand command) { onInputRelease.Emit(command); }

    Observable<InputCommand>& OnInputDown() { return onInputDown; }
    Observable<InputCommand>& OnInputHold() { return onInputHold; }
    Observable<InputCommand>& OnInputRelease() { return onInputRelease; }

    bool isEnabled = true;  ///< Whether presses get through. Holds and releases always do.

private:
    void OnCreated() override;

    Ref<InputBase> activeInput;
    Subject<InputCommand> onInputDown;
    Subject<InputCommand> onInputHold;
    Subject<InputCommand> onInputRelease;
};

class InputBase : public Component {
public:
    void Construct(InputBroker& broker) { inputBroker = &broker; }

protected:
    Ref<InputBroker> inputBroker;
};

/// Follows the first finger only.
class TouchInput : public InputBase {
private:
    void OnFrame() override;
};

/// The source for a mouse, whose left button the engine reports as a finger.
class StandaloneInput : public TouchInput {};

}  // namespace Orrikel::Vrom
