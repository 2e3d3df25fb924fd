/*
 * Builds the game's saved states, starting with the player's, whose version decides whether the
 * existing save is deleted.
 */
#include "core/persistence/AppState.h"

#include "core/persistence/Persistence.h"
#include "engine/platform/Device.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(AppState);

void AppState::Initialize() {
    player = PlayerProgressState::Construct();
    if (player->version.Value().find(Application::Version()) == std::string::npos) {
        Persistence::Delete();
        player = PlayerProgressState::Construct();
        player->isDataWiped = true;
    }
    // Built after the version check, so that these states never precede a deletion.
    inventory = InventoryState::Construct();
    underpantsCollection = UnderpantsCollectionState::Construct();
    lootbox = LootboxState::Construct();
    airdrop = LootboxGiverState::Construct();
    settings = SettingsState::Construct();
    gameplayProgress = GameplayProgressState::Construct();
    unlockables = GameUnlockablesState::Construct();
    tutorial = TutorialProgressState::Construct();
    // Stored after the check, which needs the old value; the new one lets the same version pass
    // next time.
    player->version.Set(Application::Version());
}

}  // namespace Orrikel::Vrom
