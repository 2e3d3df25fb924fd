// The configuration tables, loaded once at start-up. Rows never change or move afterwards, so a pointer to one holds
// for as long as the game runs.
#pragma once

#include "core/config/CastleConfig.h"
#include "core/config/GameUnlockableConfig.h"
#include "core/config/LootboxConfig.h"
#include "core/config/Table.h"
#include "core/config/UnderpantsConfig.h"
#include "core/framework/ComponentSingleton.h"

namespace Orrikel::Vrom {

class Configurations : public ComponentSingleton<Configurations> {
public:
    /// A table that is missing or breaks a rule is a ContentError that names the file, the row and the rule.
    void Initialize();

    /// A row type without a table is logged and has no rows.
    template <class T>
    static const Table<T>& Get() {
        if constexpr (std::is_base_of_v<Table<T>, Tables>) {
            return Instance().tables;
        } else {
            static const Table<T> none;
            Log::Error("Type {} is not defined.", TypeName<T>());
            return none;
        }
    }

    /// An unknown id throws.
    template <class T>
    static const T& Get(std::string_view id) {
        if (const T* row = Get<T>().Find(id)) return *row;
        throw std::out_of_range(fmt::format("There is no {} \"{}\"", TypeName<T>(), id));
    }

    /// In table order.
    template <class T>
    static const std::vector<T>& GetArray() {
        return Get<T>().rows;
    }

private:
    template <class... Rows>
    struct TablesOf : Table<Rows>... {};
    using Tables = TablesOf<MilestoneConfig, UnderpantsAttributeConfig, UnderpantsModifierConfig, LootboxRollItemConfig,
                            CastleMetaConfig, GameUnlockableConfig, UnderpantsConfig, CastleConfig>;

    template <class T>
    std::vector<T>& Rows() {
        return static_cast<Table<T>&>(tables).rows;
    }

    template <class... T>
    void LoadTextTables();
    void BuildUnderpants();
    void BuildCastles();
    void CheckLootbox();

    Tables tables;
    std::vector<TutorialConfig> tutorials;  ///< Read only so that a missing template fails at start-up.
};

}  // namespace Orrikel::Vrom
