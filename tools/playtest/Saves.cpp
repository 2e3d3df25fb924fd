/*
 * Writes the save of a player who has already come some way. The game's own tables tell what he
 * must have beaten, unlocked and bought by then, and the results are stored record by record. It
 * needs the engine running and must be done before the first scene, which is when the driver calls
 * its preparation.
 */
#include "playtest/Saves.h"

#include <fstream>

#include "core/config/Configurations.h"
#include "core/persistence/Persistence.h"
#include "core/persistence/Records.h"
#include "engine/platform/Device.h"

namespace Playtest {
namespace {

using namespace Orrikel;
using namespace Orrikel::Vrom;

template <class Record>
void Store(auto fill, const std::string& id = "") {
    // Loaded first, so that whatever `fill` does not touch is saved as it was.
    const auto record = Persistence::Load<Record>(id);
    fill(*record);
    Persistence::Save(*record, id);
}

}  // namespace

void Veteran::operator()() const {
    std::ofstream(Application::DataFolder() / "consent.txt") << "accepted";

    // The tables are needed before the game has an application object to load them.
    auto& holder = Object::Create("Tables");
    holder.Add<Configurations>().Initialize();

    std::vector<std::string> bosses;
    // The castles before the present one are beaten: `castle` 2 gives the bosses of rows 0 and 1.
    // An index beyond the table throws.
    for (int i = 0; i < castle; ++i) bosses.push_back(Configurations::GetArray<CastleConfig>().at(i).ID());

    // The table lists each tutorial before what it unlocks.
    std::vector<std::string> tutorials, unlocked;
    for (const auto& row : Configurations::GetArray<GameUnlockableConfig>()) {
        // A row is open if it has no trigger, or if its trigger is a finished tutorial or a beaten
        // boss. The order of the table makes one pass enough.
        const bool hasFired = row.trigger.id.empty() || std::ranges::count(tutorials, row.trigger.id) ||
                              std::ranges::count(bosses, row.trigger.id);
        if (!hasFired) continue;
        unlocked.push_back(row.ID());
        // The next tutorial is unlocked but not finished, so what it triggers stays locked.
        if (row.feature.type == GameUnlockableFeatureType::Tutorial && row.feature.valueString != nextTutorial) {
            tutorials.push_back(row.feature.valueString);
        }
    }
    const auto& pairs = Configurations::GetArray<UnderpantsConfig>();
    // He owns every pair up to `pair`, but only that last one gets the levels, each capped at what
    // its table offers: 10 asked of a modifier with 3 values becomes 3.
    for (int i = 0; i <= pair; ++i) {
        const auto own = [&](UnderpantsState& record) {
            record.isBought.Set(true);
            for (std::size_t k = 0; i == pair && k < levels.size(); ++k) {
                record.modifierLevels[k].Set(std::min(levels[k], int(pairs[i].modifiers[k].values.size())));
            }
        };
        Store<UnderpantsState>(own, pairs.at(i).ID());
    }
    // Whatever is needed from the tables must have been read by now; the records below use only
    // the ids gathered above.
    holder.Destroy();

    Store<GameUnlockablesState>([&](auto& record) { record.unlockedItems = unlocked; });
    Store<TutorialProgressState>([&](auto& record) { record.completedTutorials = tutorials; });
    Store<InventoryState>([&](auto& record) {
        record.coins.Set(coins);
        for (std::size_t i = 0; i < boosters.size(); ++i) record.boosters[i].Set(boosters[i]);
    });
    Store<UnderpantsCollectionState>([&](auto& record) { record.underpantsIdx.Set(pair); });
    Store<GameplayProgressState>([&](auto& record) { record.castleIdx.Set(castle); });
    Store<PlayerProgressState>([&](auto& record) {
        // One more than the finished tutorials: three of them give 4.
        record.playCount.Set(int(tutorials.size()) + 1);
        record.bossDefeated = bosses;
    });
}

}  // namespace Playtest
