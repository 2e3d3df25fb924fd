/*
 * Turns game, menu and application events into analytics calls. OnEnable ties each event to a
 * handler; the handler gathers its values and asks Announce, which logs the event and says whether
 * it may be sent, so a development build goes through the same steps without reaching the service.
 * The milestone index is shared between handlers: a game start resets it and each broken wall
 * advances it. Walls and bosses are checked against the player's record, so each is reported once.
 */
#include "services/analytics/EngineAnalyticsManager.h"

#include "core/app/AppEvents.h"
#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "core/framework/Menu.h"
#include "engine/platform/Device.h"
#include "engine/time/Time.h"
#include "gameplay/hero/Booster.h"
#include "services/LogText.h"

namespace Orrikel::Vrom {
namespace {

// Compared with the full type name of the menu, so a renamed class or namespace must be changed
// here too, or its visits are silently no longer reported.
constexpr std::array ReportedScreens{"Orrikel.Vrom.UI.SplashScreenMenu", "Orrikel.Vrom.UI.DisclaimerMenu",
                                     "Orrikel.Vrom.UI.TitleScreenMenu"};

int PlayCount() {
    return Blackboard::Player().playCount.Value();
}

int SessionCount() {
    return Blackboard::Player().sessionCount.Value();
}

bool IsFirstSession() {
    return SessionCount() < 2;
}

const CastleConfig& ActiveCastle() {
    return Blackboard::GameplayProgress().ActiveCastle();
}

// Takes the levels and boosters at the moment of the call. The logged values and the returned ones
// come from the same state, and the attribute's number is the index of its modifier.
AnalyticsService::Parameters ProgressSet(bool isLogging) {
    const auto& underpants = Blackboard::activeUnderpants();
    const auto level = [&](UnderpantsAttribute attribute) {
        return underpants.modifiers.at(int(attribute)).level.Value();
    };
    using enum UnderpantsAttribute;
    const bool perfectLaunch = Booster::IsBoosterAvailable(BoosterType::PerfectLaunch);
    const bool extraJump = Booster::IsBoosterAvailable(BoosterType::ExtraJump);
    const bool revive = Booster::IsBoosterAvailable(BoosterType::Revive);

    if (isLogging) {
        Log::Info("<color=orange>Flumbrix:{} : ThrowPower:{} : MaxSpeed:{} : PlayCount:{} : SessionCount:{}</color>",
                  underpants.ID(), level(throwPwr), level(maxSpd), PlayCount(), SessionCount());
        Log::Info("<color=orange>Continued: SlowResist:{} : WallResist:{} : HavePerfectLaunch:{}</color>",
                  level(slowResist), level(wallRes), LogText(perfectLaunch));
        Log::Info("<color=orange>Continued: HaveExtraJump:{} : HaveRevive: {}</color>", LogText(extraJump),
                  LogText(revive));
    }
    return {
        {"playCount", PlayCount()},      {"sessionCount", SessionCount()},
        {"flumbrixId", underpants.ID()}, {"throwPwrLvl", level(throwPwr)},
        {"maxSpdLvl", level(maxSpd)},    {"slowResistLvl", level(slowResist)},
        {"wallResLvl", level(wallRes)},  {"usePerfectLaunch", perfectLaunch},
        {"useExtraJump", extraJump},     {"useRevive", revive},
    };
}

}  // namespace

REGISTER_COMPONENT(EngineAnalyticsManager);

void EngineAnalyticsManager::Describe(Fields& fields) {
    fields.Add(NAMED(service, isLogging, isDevBuild));
}

void EngineAnalyticsManager::OnEnable() {
    using Self = EngineAnalyticsManager;
    // Binding the object in front leaves just the event's own arguments, so a handler's parameters
    // must match what its event sends.
    const auto listen = [this](auto& event, auto handler) {
        whileEnabled += event.Subscribe(std::bind_front(handler, this));
    };
    listen(GameEvents::onGameStartE, &Self::OnGameStart);
    listen(GameEvents::onGameStartE, &Self::PlayOnFirstSession);
    listen(GameEvents::onPlayerEnterWallE, &Self::OnBreakWall);
    listen(GameEvents::onGameOverE, &Self::OnGameOver);
    listen(GameEvents::onDefeatBossE, &Self::OnDefeatBoss);
    listen(MenuSystem::MenuManager::onShowE, &Self::OnMenuShow);
    listen(AppEvents::onTutorialStartE, &Self::OnTutorialStart);
    listen(AppEvents::onTutorialStepE, &Self::OnTutorialStep);
    listen(AppEvents::onTutorialCompletedE, &Self::OnTutorialComplete);
    listen(AppEvents::onNewSessionE, &Self::OnNewSessionsOnFirstDay);
    listen(AppEvents::onNewSessionE, &Self::OnFirstOpen);
}

void EngineAnalyticsManager::OnMenuShow(const MenuSystem::MenuBase& menu) {
    // Gives the type of the actual menu behind the base reference, not MenuBase.
    const auto name = FullTypeName(typeid(menu));
    if (std::ranges::count(ReportedScreens, name) && Announce("OnScreenVisit " + name)) service->ScreenVisit(name);
}

void EngineAnalyticsManager::OnGameStart() {
    const auto& castleID = ActiveCastle().ID();
    if (Announce("OnGameStart " + castleID)) service->GameStart({{"castle_name", castleID}});
    // Stands outside the condition, so that a new run counts from the first wall on a development
    // build too.
    milestone = 0;
}

void EngineAnalyticsManager::PlayOnFirstSession() {
    if (IsFirstSession() && Announce(fmt::format("PlayOnFirstSession: PlayCount {}", PlayCount()))) {
        service->Custom("PlayOnFirstSession", {{"playCount", PlayCount()}});
    }
}

void EngineAnalyticsManager::OnGameOver() {
    const auto& castleID = ActiveCastle().ID();
    if (Announce(fmt::format("OnGameOver {}, PlayCount {}", castleID, PlayCount()))) {
        service->GameOver(castleID, {{"castle_name", castleID}, {"playCount", PlayCount()}});
    }
}

// The event does not say which wall was broken, so it is found by counting successes: the second
// one in a run is milestones[1]. A failed strike does not advance the count, and successes beyond
// the last milestone are ignored.
void EngineAnalyticsManager::OnBreakWall(bool isSuccess) {
    const auto& milestones = ActiveCastle().milestones;
    if (!isSuccess || milestone >= milestones.size()) return;
    // Advances before the check for known walls. If the first wall was broken in an earlier run,
    // it is skipped here, and the next success still finds the second milestone.
    const auto& id = milestones[milestone++].ID();
    if (std::ranges::count(Blackboard::Player().wallsBroken(), id)) return;
    Blackboard::Player().AddWallsBroken(id);
    SendWithProgress("BreakWall_" + id);
}

void EngineAnalyticsManager::OnDefeatBoss(const std::string& castleID) {
    if (std::ranges::count(Blackboard::Player().bossDefeated(), castleID)) return;
    Blackboard::Player().AddBossDefeated(castleID);
    SendWithProgress("DefeatBoss_" + castleID);
}

void EngineAnalyticsManager::OnTutorialStart(const std::string& id) {
    if (Announce("OnTutorialStart " + id)) service->TutorialStart(id);
}

void EngineAnalyticsManager::OnTutorialStep(const std::string& id, int index) {
    // The event passes the id first, the service takes the index first.
    if (Announce(fmt::format("OnTutorialStep {}, step {}", id, index))) service->TutorialStep(index, id);
}

void EngineAnalyticsManager::OnTutorialComplete(const std::string& id) {
    if (Announce("OnTutorialComplete " + id)) service->TutorialComplete(id);
}

void EngineAnalyticsManager::OnNewSessionsOnFirstDay() {
    // Means less than 24 hours since the first login, not the same calendar day: a first login at
    // 23:00 and a session at 08:00 the next morning still count.
    const bool isFirstDay = Date::UtcNow() - Blackboard::Player().firstTimeLoginDate() < std::chrono::days(1);
    if (isFirstDay && Announce(fmt::format("NewSessionOnFirstDay: SessionCount {}", SessionCount()))) {
        service->Custom("NewSessionsOnFirstDay", {{"sessionCount", SessionCount()}});
    }
}

void EngineAnalyticsManager::OnFirstOpen() {
    if (IsFirstSession() && Announce("FirstOpen: AppVersion " + Application::Version())) {
        service->Custom("FirstOpen", {{"appVersion", Application::Version()}});
    }
}

// Every send goes through this answer, which is false on a development build. The forced flag
// brings out the first log line even with logging off, but not the note that nothing was sent.
bool EngineAnalyticsManager::Announce(const std::string& description, bool isAlwaysLogged) const {
    if (isLogging || isAlwaysLogged) Log::Info("<color=orange>Sending Event: {}</color>", description);
    if (isLogging && isDevBuild) Log::Info("<color=green>On development build, event not sent to analytics</color>");
    return !isDevBuild;
}

void EngineAnalyticsManager::SendWithProgress(const std::string& eventName) {
    // These events are logged whatever the setting. The progress set is built only when the event
    // is really sent, so its detailed log lines do not appear on a development build.
    if (Announce(eventName, true)) service->Custom(eventName, ProgressSet(isLogging));
}

}  // namespace Orrikel::Vrom
