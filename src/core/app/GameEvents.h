#pragma once

#include <string>

#include "core/app/VehicleType.h"
#include "engine/reactive/Subject.h"

namespace Orrikel::Vrom {

/// The bus for what happens in a run.
struct GameEvents {
    static inline Event<> onGameStartE;
    static inline Event<> onGameOverE;  ///< The hero has stopped for good, or the boss's defeat has played out.
    static inline Event<> onResultE;
    static inline Event<> onPausedE;  ///< The player asks for a pause.
    static inline Event<> onEnablePauseE;
    static inline Event<> onDisablePauseE;
    static inline Event<bool> onPlayerEnterWallE;  ///< Whether the wall breaks.
    static inline Event<> onPlayerBeyondTheWallE;
    static inline Event<> onHitLootboxE;
    static inline Event<VehicleType> onHitVehicleE;
    static inline Event<std::string> onDefeatBossE;  ///< The castle's id.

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
