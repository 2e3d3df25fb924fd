// A second kind of state machine, whose states are entered with a parameter. The game uses ComponentFSM.
#pragma once

#include <any>

#include "core/framework/Orrikel.h"
#include "engine/scene/World.h"

namespace Orrikel::Vrom {

class FSMSystemBase;

class FSMState {
public:
    explicit FSMState(Ref<FSMSystemBase> fsm) : fsm(fsm) {}
    virtual ~FSMState() = default;

    virtual void Enter(const std::any& param) = 0;
    virtual void Exit() { disposable.Dispose(); }

protected:
    Ref<FSMSystemBase> fsm;
    Bag disposable;
};

class FSMSystemBase : public Component {
public:
    virtual void Initialize() = 0;

    virtual void ChangeState(std::shared_ptr<FSMState> goToState, const std::any& param) {
        FSMSystemBase::ClearState();
        state = std::move(goToState);
        state->Enter(param);
    }

    virtual void ClearState() {
        if (state) state->Exit();
        World::KeepUntilFrameEnds(std::move(state));
    }

protected:
    std::shared_ptr<FSMState> state;
};

}  // namespace Orrikel::Vrom
