/*
 * Ends a tutorial in a fixed order, and passes its start and steps on to AppEvents under its ID.
 */
#include "tutorials/framework/TutorialFSM.h"

#include "core/app/AppEvents.h"
#include "core/app/Blackboard.h"

namespace Orrikel::Vrom {

void TutorialFSM::Complete() {
    // Recorded before it is announced, so that handlers already find the tutorial completed.
    Blackboard::Tutorial().Complete(ID());
    BroadcastOnCompleted();
    ClearState();
}

void TutorialFSM::BroadcastOnCompleted() {
    onCompleted.Emit(*this);
    AppEvents::BroadcastTutorialComplete(ID());
}

void BaseTutorialState::ReportStart() const {
    AppEvents::BroadcastTutorialStart(fsm->ID());
}

void BaseTutorialState::ReportStep(int index) const {
    AppEvents::BroadcastTutorialStep(fsm->ID(), index);
}

}  // namespace Orrikel::Vrom
