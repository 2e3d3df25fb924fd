#pragma once

#include "core/framework/ComponentSingleton.h"
#include "services/analytics/AnalyticsService.h"

namespace Orrikel::MenuSystem {
class MenuBase;
}

namespace Orrikel::Vrom {

/// While it is enabled, turns the game's notifications into analytics events. The first breaking of a wall and the
/// first defeat of a boss are sent once for each save.
class EngineAnalyticsManager : public ComponentSingleton<EngineAnalyticsManager> {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    void OnMenuShow(const MenuSystem::MenuBase& menu);
    void OnGameStart();
    void PlayOnFirstSession();
    void OnGameOver();
    void OnBreakWall(bool isSuccess);
    void OnDefeatBoss(const std::string& castleID);
    void OnTutorialStart(const std::string& id);
    void OnTutorialStep(const std::string& id, int index);
    void OnTutorialComplete(const std::string& id);
    void OnNewSessionsOnFirstDay();
    void OnFirstOpen();

    /// Logs the event that is about to go, and tells whether this build sends it.
    bool Announce(const std::string& description, bool isAlwaysLogged = false) const;
    void SendWithProgress(const std::string& eventName);

    Ref<AnalyticsService> service;
    bool isLogging = false;
    bool isDevBuild = false;  ///< Sends nothing, but still marks the once-only events as done.

    std::size_t milestone = 0;  ///< Walls broken in this run.
};

}  // namespace Orrikel::Vrom
