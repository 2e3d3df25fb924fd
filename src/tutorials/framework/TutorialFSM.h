// A tutorial is a small state machine that exists from the moment it is unlocked until it is completed. How far it has
// got is not saved.
#pragma once

#include "core/framework/ComponentFSM.h"

namespace Orrikel::Vrom {

class TutorialFSM : public ComponentFSM {
public:
    /// The name of its template.
    const std::string& ID() const { return object->name; }

    /// Records the tutorial as done and announces it, which may create the next one, and then leaves its state.
    void Complete();
    Observable<TutorialFSM&>& OnCompleted() { return onCompleted; }

private:
    void BroadcastOnCompleted();

    Subject<TutorialFSM&> onCompleted;
};

class BaseTutorialState : public StateOf<TutorialFSM> {
public:
    using StateOf::StateOf;

protected:
    void ReportStart() const;
    /// Steps count from 1.
    void ReportStep(int index) const;
};

class TutorialState_Complete : public BaseTutorialState {
public:
    using BaseTutorialState::BaseTutorialState;
    void OnEnter() override { fsm->Complete(); }
};

}  // namespace Orrikel::Vrom
