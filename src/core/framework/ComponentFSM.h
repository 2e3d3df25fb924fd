// The base of every state machine, and of its states.
//
//     class DoorState_Open : public StateOf<DoorFSM> {
//     public:
//         using StateOf::StateOf;
//         void OnEnter() override { whileActive += Timer(2, [this] { fsm->ChangeState<DoorState_Shut>(); }); }
//     };
#pragma once

#include <memory>

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel {

/// A state may leave itself from any of its own functions: it lives at least until the frame ends.
class IState : public std::enable_shared_from_this<IState> {
public:
    virtual ~IState() = default;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}

protected:
    /// Starts a routine on `host` that keeps this state alive. Leaving the state does not stop it.
    RoutineHandle StartRoutineOn(Component& host, Routine routine) {
        return host.StartRoutine(std::move(routine), shared_from_this());
    }

    Bag whileActive;  ///< Subscriptions that end when the state is left.

private:
    friend class ComponentFSM;
};

/// A state that knows its machine.
template <class FSM>
class StateOf : public IState {
public:
    using Machine = FSM;

    explicit StateOf(Machine& machine) : fsm(&machine) {}

protected:
    /// On the machine's component.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutineOn(*fsm, std::move(routine)); }

    Ref<Machine> fsm;
};

class ComponentFSM : public Component {
public:
    ~ComponentFSM() override;

    /// Enters the first state; the machine's owner calls it.
    virtual void Initialize() {}

    /// Changes to a new State, made from this machine and `args`.
    template <class State, class... Args>
    void ChangeState(Args&&... args) {
        auto& machine = static_cast<typename State::Machine&>(*this);
        ChangeState(std::make_shared<State>(machine, std::forward<Args>(args)...));
    }
    void ChangeState(std::shared_ptr<IState> newState);
    void ClearState() { ChangeState(nullptr); }

    // The two halves of ChangeState. A state is still the active one while it exits.
    void ExitActiveState();
    void EnterState(std::shared_ptr<IState> newState);

    template <class State>
    bool IsIn() const {
        return dynamic_cast<const State*>(activeState.get()) != nullptr;
    }

    // To be read; only EnterState sets them.
    std::shared_ptr<IState> activeState;
    std::shared_ptr<IState> previousState;

protected:
    void OnFrame() override;
};

}  // namespace Orrikel
