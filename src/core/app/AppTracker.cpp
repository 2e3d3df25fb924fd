/*
 * Decides at start and on regained focus whether a new session has begun, judging by the last
 * login time that is stamped when focus is lost.
 */
#include "core/app/AppTracker.h"

#include "core/app/AppEvents.h"
#include "core/app/Blackboard.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(AppTracker);

void AppTracker::CalculateSession() {
    auto& player = Blackboard::Player();
    // After 29 minutes away nothing happens; at exactly 30 a count of 4 becomes 5.
    if (Date::UtcNow() - player.lastLoginDate() < GlobalConstants::Systems::SessionRuntimeMinutes) return;
    player.sessionCount.Set(player.sessionCount.Value() + 1);
    OnNewSession();
}

void AppTracker::OnNewSession() {
    // Cleared before the broadcast, so listeners already see the new value.
    Blackboard::Player().haveDisplayOpeningSequence.Set(false);
    AppEvents::BroadcastNewSession();
}

void AppTracker::OnBackground() {
    Blackboard::Player().UpdateLastLogin();
}

void AppTracker::Initialize() {
    if (auto& player = Blackboard::Player(); player.IsFirstTimeUser()) {
        player.SetFirstTimeLoginDate(Date::UtcNow());
        AppEvents::BroadcastNewSession();
    } else {
        CalculateSession();
    }
    isInit = true;
}

void AppTracker::OnFocus(bool hasFocus) {
    // Focus may change before Initialize, when Blackboard::Player could still throw.
    if (!isInit) return;
    if (hasFocus) {
        CalculateSession();
    } else {
        OnBackground();
    }
}

}  // namespace Orrikel::Vrom
