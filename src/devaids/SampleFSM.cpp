// The smallest example of a ComponentFSM: it starts ready, and the A key makes it play.
#include "core/framework/ComponentFSM.h"
#include "engine/platform/Input.h"

namespace Orrikel::Examples {

class SampleFSM : public ComponentFSM {
public:
    void Initialize() override;

private:
    void OnStart() override { Initialize(); }
    /// Takes the place of the base's tick, so the states are never updated.
    void OnFrame() override;
};

class SampleAbstractState : public StateOf<SampleFSM> {
public:
    using StateOf::StateOf;

    void OnUpdate() override { throw std::logic_error("Not implemented"); }
};

class SampleState_Ready : public SampleAbstractState {
public:
    SampleState_Ready(SampleFSM& machine, float health) : SampleAbstractState(machine), health(health) {}

    void OnEnter() override { Log::Info("My Health = {}", health); }

private:
    float health;
};

class SampleState_Play : public SampleAbstractState {
public:
    using SampleAbstractState::SampleAbstractState;

    void OnEnter() override { Log::Info("Change to Play!"); }
};

REGISTER_COMPONENT(SampleFSM);

void SampleFSM::Initialize() {
    ChangeState<SampleState_Ready>(10.0f);
}

void SampleFSM::OnFrame() {
    if (Input::WasPressed(Key::A)) ChangeState<SampleState_Play>();
}

}  // namespace Orrikel::Examples
