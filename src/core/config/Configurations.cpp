/*
 * Loads the tables, checks them and joins them into the larger rows that the game uses. Text
 * tables and list assets are read first; items and castles are then assembled from copies of those
 * rows. A broken rule throws a ContentError at once, so start-up does not go on with bad data.
 */
#include "core/config/Configurations.h"

#include <cmath>

#include "core/config/ConfigurationLoader.h"
#include "core/framework/CollectionsUtility.h"
#include "engine/base/Errors.h"

namespace Orrikel::Vrom {
namespace {

constexpr int LargestLootboxBag = 1'000'000;

template <class T>
void RequireOfTable(bool holds, std::string_view rule) {
    if (!holds) throw ContentError(fmt::format("{}.json: {}", ConfigurationLoader::TextPath(TypeName<T>()), rule));
}

template <class T>
void Require(bool holds, const T& row, std::string_view rule) {
    RequireOfTable<T>(holds, fmt::format("row \"{}\" {}", row.ID(), rule));
}

}  // namespace

REGISTER_COMPONENT(Configurations);

// The first fold loads all the tables in the order given; only then does the second look for empty
// ones.
template <class... T>
void Configurations::LoadTextTables() {
    ((Rows<T>() = ConfigurationLoader::LoadText<T>()), ...);
    (RequireOfTable<T>(!Rows<T>().empty(), "the table needs at least one row"), ...);
}

// Must run only once: the build steps append to their tables, so another run would add each item
// and castle again.
void Configurations::Initialize() {
    LoadTextTables<MilestoneConfig, UnderpantsAttributeConfig, UnderpantsModifierConfig, LootboxRollItemConfig,
                   CastleMetaConfig>();
    Rows<GameUnlockableConfig>() =
        ConfigurationLoader::LoadFromDataAssets<GameUnlockableConfig, GameUnlockableConfigList>();
    tutorials = ConfigurationLoader::LoadFromDataAssets<TutorialConfig, TutorialConfigList>();
    BuildUnderpants();
    BuildCastles();
    CheckLootbox();
}

void Configurations::BuildUnderpants() {
    for (const auto& attribute : Rows<UnderpantsAttributeConfig>()) {
        // The reference stays valid through the inner loop because this table grows only once per
        // attribute.
        auto& item = Rows<UnderpantsConfig>().emplace_back(UnderpantsConfig{attribute});
        std::vector<UnderpantsAttribute> order;
        for (const auto& modifier : Rows<UnderpantsModifierConfig>()) {
            if (modifier.underpantsID != attribute.ID()) continue;
            Require(modifier.prices.size() >= modifier.values.size(), modifier, "needs a price for every value");
            item.modifiers.push_back(modifier);
            order.push_back(modifier.underpantsAttr);
        }
        // A missing, repeated or misplaced row makes the lists differ, so each modifier's position
        // matches that of its attribute in the enum.
        RequireOfTable<UnderpantsModifierConfig>(
            order == EnumValues<UnderpantsAttribute>(),
            fmt::format("\"{}\" needs four rows, in the order {}", item.ID(), MemberList(UnderpantsAttribute{})));
    }
}

void Configurations::BuildCastles() {
    for (const auto& meta : Rows<CastleMetaConfig>()) {
        auto& castle = Rows<CastleConfig>().emplace_back(CastleConfig{meta});
        for (const auto& milestone : Rows<MilestoneConfig>()) {
            // Listed ids that match no milestone are passed over here; the castle fails below only
            // if none match.
            if (CollectionsUtility::Contains(meta.milestoneIds, milestone.ID())) castle.milestones.push_back(milestone);
        }
        Require(!castle.milestones.empty(), meta, "needs at least one milestone that exists");
    }
}

void Configurations::CheckLootbox() {
    bool hasWeight = false;
    double copies = 0;  // In a fresh bag, which is saved whole with every box.
    for (const auto& row : Rows<LootboxRollItemConfig>()) {
        Require(row.amount >= 0, row, "needs an amount of 0 or more");
        Require(row.Reward().IsValid(), row, "needs the number of a booster type as its amount");
        // A weight of 2.3 counts as 3 copies and a negative one as 0. The sum is a double, so
        // large weights cannot overflow an integer.
        copies += std::max(std::ceil(double(row.weight)), 0.0);
        // Checked after each row so that the error names the one that crosses the limit: with
        // 600,000 and then 500,000, the second fails.
        Require(copies <= LargestLootboxBag, row,
                fmt::format("brings the weights above {}, the most rewards that a bag can hold", LargestLootboxBag));
        hasWeight |= row.weight > 0;
    }
    // Single rows may have a weight of zero, but if all did, there would be nothing to draw.
    RequireOfTable<LootboxRollItemConfig>(hasWeight, "at least one row needs a positive weight");
}

}  // namespace Orrikel::Vrom
