/*
 * Builds the debug entries and hands them to the panel when the component starts. Most entries
 * read and write through functions bound to the live models, so the panel keeps no values of its
 * own for them. The feature picked in one entry is held in this component until the unlock entry
 * uses it.
 */
#include "services/debug/DebugPanelOptions.h"

#include "core/app/Blackboard.h"
#include "core/app/GlobalConstants.h"
#include "engine/localization/Localization.h"

namespace Orrikel::Vrom {
namespace {

// Both functions keep a reference to the property, not a copy, so it has to outlive the option.
template <class T>
DebugOption::Value<T> ViewOf(ReactiveProperty<T>& property) {
    return {[&property] { return property.Value(); }, [&property](T value) { property.Set(value); }};
}

template <NamedEnum E>
DebugOption::Choice ChoiceOf(DebugOption::Value<std::string> name) {
    DebugOption::Choice choice{std::move(name)};
    for (const auto& member : EnumMembers<E>()) choice.names.push_back(member.name);
    return choice;
}

// Puts both times exactly one cooldown into the past: if a cooldown were one hour, a press at
// 12:00 would record 11:00, and the full hour has already passed.
void ResetAirdrop() {
    auto& giver = Blackboard::LootboxGiver();
    giver.SetLastAirdropOpenTime(Date::UtcNow() - GlobalConstants::Lootbox::AirdropCooldown);
    giver.SetLastLootboxCarrierCatchTime(Date::UtcNow() - GlobalConstants::Lootbox::LootboxCarrierCooldown);
}

}  // namespace

REGISTER_COMPONENT(DebugPanelOptions);

void DebugPanelOptions::Describe(Fields& fields) {
    fields.Add(NAMED(panel));
}

void DebugPanelOptions::OnStart() {
    for (auto& entry : Entries()) panel->Add(std::move(entry));
}

std::vector<DebugOption> DebugPanelOptions::Entries() {
    auto& inventory = Blackboard::Inventory();
    const auto booster = [&](BoosterType type) {
        return DebugOption{"Inventory", NameOf(type), ViewOf(inventory.boosters.at(int(type)))};
    };
    const auto featureName = [this] { return NameOf(feature); };
    // The names on offer come from the same enum by way of ChoiceOf; value() would throw on one
    // that is not a member.
    const auto chooseFeature = [this](const std::string& name) { feature = ParseEnum<GameFeature>(name).value(); };
    return {
        {"Inventory", "Coins", ViewOf(inventory.coins)},
        {"Inventory", "Gems", ViewOf(inventory.gems)},
        booster(BoosterType::ExtraJump),
        booster(BoosterType::Revive),
        booster(BoosterType::PerfectLaunch),
        {"Inventory", "ResetAirdrop", ResetAirdrop},
        {"Progress", "GameFeature", ChoiceOf<GameFeature>({featureName, chooseFeature})},
        {"Progress", "UnlockFeature", [this] { Blackboard::Unlockables().UnlockFeature(feature); }},
        {"Settings", "Language", ChoiceOf<Language>({Localization::CurrentLanguage, Localization::SetLanguage})},
    };
}

}  // namespace Orrikel::Vrom
