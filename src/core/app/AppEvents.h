#pragma once

#include <string>

#include "core/framework/Orrikel.h"
#include "engine/reactive/Subject.h"

namespace Orrikel::Vrom {

/// The bus for the life of the application. Tutorials are named by their ids.
struct AppEvents {
    static inline Event<> onStartGameE;  ///< The splash has handed over to the title.
    static inline Event<> onTitleLoadingCompleteE;
    static inline Event<std::string> onTutorialStartE;
    static inline Event<std::string, int> onTutorialStepE;
    static inline Event<std::string> onTutorialCompletedE;
    static inline Event<> onNewSessionE;

    static void BroadcastStartGame() { onStartGameE.Raise(); }
    static void BroadcastTitleLoadingComplete() { onTitleLoadingCompleteE.Raise(); }
    static void BroadcastTutorialStart(const std::string& id) { onTutorialStartE.Raise(id); }
    static void BroadcastTutorialStep(const std::string& id, int index) { onTutorialStepE.Raise(id, index); }
    static void BroadcastTutorialComplete(const std::string& id) { onTutorialCompletedE.Raise(id); }
    static void BroadcastNewSession() { onNewSessionE.Raise(); }
};

}  // namespace Orrikel::Vrom
