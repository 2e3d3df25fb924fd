// The fixed numbers and ids that several parts of the game share.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "core/framework/Orrikel.h"

namespace Orrikel::Vrom::GlobalConstants {

inline constexpr char EMPTY_ID[] = "Empty";    ///< The slot of a spawn roll that spawns nothing.
inline constexpr char NORMAL_ID[] = "Normal";  ///< Stands for an entity type's normal template.

namespace Gameplay {

inline constexpr int GroundEnemySpawnRollAmt = 5;  ///< For each generated stretch.
inline constexpr int AerialEnemySpawnRollAmt = 3;
inline constexpr float TerrainLength = 10;  ///< World units.
inline constexpr float WallLength = 25;
inline constexpr float GroundEnemySpawnHeight = 1;
inline constexpr int LootboxSpawnIndex = 17;  ///< How many slots are rolled before the one that holds the carrier.
inline constexpr char LootboxCarrierID[] = "AerialEnemy_LootboxCarrier";
/// By segment of the launch bar.
inline constexpr std::array LaunchingColors{"#49b81d", "#feea23", "#fba900", "#e23715"};
inline constexpr std::array DefaultUnlockedEnemies{"Empty", "GroundEnemy_Normal", "AerialEnemy_Normal"};

/// The ids that have a template, for checking authored data.
std::vector<std::string> AllEnemyID();
std::vector<std::string> AllBossID();

}  // namespace Gameplay

namespace Systems {

inline constexpr int UnderpantsModifierNum = 4;
inline constexpr int LootboxItemsPerRoll = 4;
inline constexpr std::chrono::minutes SessionRuntimeMinutes{30};  ///< An absence this long begins a new session.

}  // namespace Systems

namespace Lootbox {

inline constexpr int AirdropNormalCount = 1;
inline constexpr int AirdropWithAdsCount = 3;
inline constexpr std::chrono::hours AirdropCooldown{2};
inline constexpr std::chrono::hours LootboxCarrierCooldown{2};
inline constexpr std::chrono::minutes TutorialAirdropCooldown{3};

}  // namespace Lootbox

namespace Tutorial {

inline constexpr float wardrobeTutorialCoin = 900;  ///< What the wardrobe tutorial tops the coins up to.

/// The ids that have a template, for checking authored data.
std::vector<std::string> AllID();

}  // namespace Tutorial
}  // namespace Orrikel::Vrom::GlobalConstants
