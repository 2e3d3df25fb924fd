/*
 * Keeps the actions that destroy globals and runs them in reverse order of registration.
 */
#include "engine/base/Global.h"

#include <vector>

namespace Engine {

static std::vector<void (*)()> shutdownActions;

void Detail::AtShutdown(void (*action)()) {
    shutdownActions.push_back(action);
}

void DestroyGlobals() {
    while (!shutdownActions.empty()) {
        const auto action = shutdownActions.back();
        // Removed before it runs, since an action may register another.
        shutdownActions.pop_back();
        action();
    }
}

}  // namespace Engine
