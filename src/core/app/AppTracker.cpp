#include "core/app/AppTracker.h"

#include "core/app/AppEvents.h"
#include "core/app/Blackboard.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(AppTracker);

static void CalculateSession() {
    auto& player = Blackboard::Player();
    if (Date::UtcNow() - player.LastLoginDate() < GlobalConstants::Systems::SessionRuntimeMinutes) return;
    player.sessionCount.Set(player.sessionCount.Value() + 1);
    player.haveDisplayOpeningSequence.Set(false);
    AppEvents::BroadcastNewSession();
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
    if (!isInit) return;
    if (hasFocus) {
        CalculateSession();
    } else {
        Blackboard::Player().UpdateLastLogin();
    }
}

}  // namespace Orrikel::Vrom
