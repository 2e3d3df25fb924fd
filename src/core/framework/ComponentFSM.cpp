/*
 * Runs one state at a time: a change ends the old state's subscriptions, calls its OnExit, swaps
 * the pointers and calls the new one's OnEnter.
 */
#include "core/framework/ComponentFSM.h"

#include "engine/scene/World.h"

namespace Orrikel {

ComponentFSM::~ComponentFSM() {
    // A routine on another component may keep the state alive for longer.
    if (activeState) activeState->whileActive.Abandon();
}

void ComponentFSM::ChangeState(std::shared_ptr<IState> newState) {
    ExitActiveState();
    EnterState(std::move(newState));
}

void ComponentFSM::ExitActiveState() {
    if (const auto leaving = activeState) {
        leaving->whileActive.Dispose();
        leaving->OnExit();
    }
}

void ComponentFSM::EnterState(std::shared_ptr<IState> newState) {
    // previousState holds just one state, so a second change within the same call could otherwise
    // free the state whose function is still running.
    if (activeState) World::KeepUntilFrameEnds(activeState);
    previousState = std::exchange(activeState, newState);
    if (!newState) return;
    newState->whileActive.Clear();
    newState->OnEnter();
}

void ComponentFSM::OnFrame() {
    if (activeState) activeState->OnUpdate();
}

}  // namespace Orrikel
