// What the chunks of a milestone may hold: assets/DataAssets/SpawnTables/<name>.json. A weight is a whole number, the
// times that its entry is drawn from one filling of its bag.
#pragma once

#include "core/app/GlobalConstants.h"
#include "gameplay/world/TerrainConfig.h"

namespace Orrikel::Vrom {

/// What a bag can hold.
struct IRollable {
    virtual ~IRollable() = default;
    virtual std::string ID() const = 0;
    virtual int Weight() const = 0;
};

struct EntitySpawnConfig : IRollable {
    EntitySpawnConfig(std::string id = {}, int weight = 0) : id(std::move(id)), weight(weight) {}
    void Describe(Fields& fields) { fields.Add(NAMED(id, weight)); }

    std::string ID() const override { return id; }
    int Weight() const override { return weight; }
    /// The ids that a table may give to this kind of entry.
    virtual std::vector<std::string> GetID() const { return {}; }

    std::string id;
    int weight;
};

template <EntityType Type>
struct TypedSpawnConfig : EntitySpawnConfig {
    using EntitySpawnConfig::EntitySpawnConfig;

    std::vector<std::string> GetID() const override { return Template::List(NameOf(Type)); }
};

using GroundEnemySpawnConfig = TypedSpawnConfig<EntityType::GroundEnemy>;
using AerialEnemySpawnConfig = TypedSpawnConfig<EntityType::AerialEnemy>;
using BuildingSpawnConfig = TypedSpawnConfig<EntityType::Building>;

struct TerrainSpawnConfig : IRollable {
    void Describe(Fields& fields) { fields.Add(NAMED(config, weight)); }

    std::string ID() const override { return config.Name(); }
    int Weight() const override { return weight; }

    Template config;
    int weight = 0;
};

/// The two bags of one entity type.
struct BaseEntitySpawnTable {
    static constexpr auto& EmptyID = GlobalConstants::EMPTY_ID;
    static constexpr auto& NormalID = GlobalConstants::NORMAL_ID;

    /// Only if it has weight.
    static void Add(std::vector<EntitySpawnConfig>& list, std::string id, int weight);

    virtual ~BaseEntitySpawnTable() = default;

    /// "Empty" and "Normal", each only if it has weight.
    std::vector<EntitySpawnConfig> Normals() const;
    /// The authored specials, then "Empty" if it has weight.
    virtual std::vector<EntitySpawnConfig> Specials() const = 0;

    int emptyNormalWeight = 0;
    int normalWeight = 0;
    int emptySpecialWeight = 0;
};

template <class Entry>
struct EntitySpawnTable : BaseEntitySpawnTable {
    void Describe(Fields& fields) { fields.Add(NAMED(emptyNormalWeight, normalWeight, emptySpecialWeight, specials)); }

    std::vector<EntitySpawnConfig> Specials() const override {
        std::vector<EntitySpawnConfig> list(specials.begin(), specials.end());
        Add(list, EmptyID, emptySpecialWeight);
        return list;
    }

    std::vector<Entry> specials;
};

using GroundEnemySpawnTable = EntitySpawnTable<GroundEnemySpawnConfig>;
using AerialEnemySpawnTable = EntitySpawnTable<AerialEnemySpawnConfig>;
using BuildingSpawnTable = EntitySpawnTable<BuildingSpawnConfig>;

struct SpawnTable {
    /// A table that is missing or could not be rolled is a ContentError.
    static SpawnTable Load(const std::string& name);
    void Describe(Fields& fields);

    std::vector<TerrainSpawnConfig> terrains;
    BuildingSpawnTable buildings;
    GroundEnemySpawnTable groundEnemies;
    AerialEnemySpawnTable aerialEnemies;
};

}  // namespace Orrikel::Vrom
