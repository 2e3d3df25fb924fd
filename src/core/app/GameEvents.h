/*
 * Carries the news of a run, from its start through walls, vehicles and bosses to its result,
 * between parts that need not know each other. Each static function raises one event and passes on
 * its argument, if it has one. The struct holds nothing but these shared static events, so it
 * keeps no record of the run's state.
 */
#pragma once

#include <string>

#include "core/app/VehicleType.h"
#include "core/framework/EventOf.h"

namespace Orrikel::Vrom {

/// The bus for what happens in a run.
struct GameEvents {
    using StartGameHandler = void();
    using GameOverHandler = void();
    using ResultHandler = void();
    using PausedHandler = void();
    using EnablePauseHandler = void();
    using DisablePauseHandler = void();
    using PlayerEnterWall = void(bool isSuccess);
    using PlayerBeyondTheWallHandler = void();
    using HitLootboxHandler = void();
    using HitVehicleHandler = void(VehicleType type);
    using DefeatBossHandler = void(std::string castleID);

    // Not to be confused with AppEvents::onStartGameE, which has a handler type of the same name
    // but belongs to the application, not to a run.
    static inline EventOf<StartGameHandler> onGameStartE;
    static inline EventOf<GameOverHandler>
        onGameOverE;  ///< The hero has stopped for good, or the boss's defeat has played out.
    static inline EventOf<ResultHandler> onResultE;
    static inline EventOf<PausedHandler> onPausedE;  ///< The player asks for a pause.
    // This and onDisablePauseE are separate signals, and no flag here tells which came last. A
    // listener that needs to know must remember it.
    static inline EventOf<EnablePauseHandler> onEnablePauseE;
    static inline EventOf<DisablePauseHandler> onDisablePauseE;
    static inline EventOf<PlayerEnterWall> onPlayerEnterWallE;  ///< Whether the wall breaks.
    static inline EventOf<PlayerBeyondTheWallHandler> onPlayerBeyondTheWallE;
    static inline EventOf<HitLootboxHandler> onHitLootboxE;
    static inline EventOf<HitVehicleHandler> onHitVehicleE;
    // The handler type takes the castle's id by value, so a listener with that signature has a
    // string of its own to keep or change.
    static inline EventOf<DefeatBossHandler> onDefeatBossE;

    static void OnGameStart() { onGameStartE.Raise(); }
    static void OnGameOver() { onGameOverE.Raise(); }
    static void OnResult() { onResultE.Raise(); }
    static void OnPaused() { onPausedE.Raise(); }
    static void EnablePause() { onEnablePauseE.Raise(); }
    static void DisablePause() { onDisablePauseE.Raise(); }
    static void OnPlayerEnterWall(bool isSuccess) { onPlayerEnterWallE.Raise(isSuccess); }
    static void OnPlayerBeyondTheWall() { onPlayerBeyondTheWallE.Raise(); }
    static void OnHitLootbox() { onHitLootboxE.Raise(); }
    static void OnHitVehicle(VehicleType type) { onHitVehicleE.Raise(type); }
    static void OnDefeatBoss(const std::string& castleID) { onDefeatBossE.Raise(castleID); }
};

}  // namespace Orrikel::Vrom
