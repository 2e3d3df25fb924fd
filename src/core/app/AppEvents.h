/*
 * Announces moments in the application's life, such as the arrival at the title, tutorial progress
 * and new sessions, so that whoever raises one needs no knowledge of who listens. Each Broadcast
 * function passes its arguments straight to Raise on the matching event. The events are inline
 * statics, so all source files that include this share the same objects, and no instance of the
 * struct is needed.
 */
#pragma once

#include <string>

#include "core/framework/EventOf.h"

namespace Orrikel::Vrom {

/// The bus for the life of the application. Tutorials are named by their ids.
struct AppEvents {
    using StartGameHandler = void();
    using TitleLoadingCompleteHandler = void();
    using TutorialStartHandler = void(std::string id);
    using TutorialStepHandler = void(std::string id, int index);
    using TutorialCompletedHandler = void(std::string id);
    using NewSessionHandler = void();

    static inline EventOf<StartGameHandler> onStartGameE;  ///< The splash has handed over to the title.
    static inline EventOf<TitleLoadingCompleteHandler> onTitleLoadingCompleteE;
    static inline EventOf<TutorialStartHandler> onTutorialStartE;
    static inline EventOf<TutorialStepHandler> onTutorialStepE;
    static inline EventOf<TutorialCompletedHandler> onTutorialCompletedE;
    // AppTracker raises this both for a first-time user and after a long absence.
    static inline EventOf<NewSessionHandler> onNewSessionE;

    static void BroadcastStartGame() { onStartGameE.Raise(); }
    static void BroadcastTitleLoadingComplete() { onTitleLoadingCompleteE.Raise(); }
    static void BroadcastTutorialStart(const std::string& id) { onTutorialStartE.Raise(id); }
    static void BroadcastTutorialStep(const std::string& id, int index) { onTutorialStepE.Raise(id, index); }
    static void BroadcastTutorialComplete(const std::string& id) { onTutorialCompletedE.Raise(id); }
    static void BroadcastNewSession() { onNewSessionE.Raise(); }
};

}  // namespace Orrikel::Vrom
