// State that exists once per running game. Tests start and stop many games in one process, so such state is never a
// plain static: it would leak from one game into the next.
#pragma once

#include <utility>

namespace Engine {

namespace Detail {
void AtShutdown(void (*action)());
}

/// The game's one T: made on first use, destroyed after the last object when the Runtime ends. Main thread only.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        Detail::AtShutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

/// Destroys every global, the youngest first.
void DestroyGlobals();

}  // namespace Engine
