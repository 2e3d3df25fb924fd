#include "core/app/GlobalConstants.h"
#include "core/config/Configurations.h"
#include "engine/base/Errors.h"
#include "gameplay/world/GroundLengthData.h"
#include "gameplay/world/SpawnTableRandomizer.h"
#include "support/CoreTest.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;
using GlobalConstants::Gameplay::LootboxCarrierID;
using testing::ElementsAre;

namespace {

class SpawnTableTest : public CoreTest {
protected:
    SpawnTableTest() { StartCore(); }

    /// Fills every normal slot: 6 ground, 4 aerial and 2 building elements a chunk.
    static SpawnTable FullTable() {
        const EntitySpawnTable normals{0, 1, 0, {}};
        return {{{Template("Terrain/Stairs"), 1}}, normals, normals, normals};
    }
};

TEST_F(SpawnTableTest, ABagKeepsToItsWeightsButDrawsUniformlyAmongWhatIsLeft) {
    SpawnConfigList bag({{"rare", 1}, {"never", 0}, {"common", 9}});
    int timesRareCameFirst = 0;
    for (int filling = 0; filling < 400; ++filling) {
        std::vector<std::string> drawn(10);
        std::ranges::generate(drawn, [&] { return bag.Next(); });
        ASSERT_EQ(std::ranges::count(drawn, "rare"), 1);
        ASSERT_EQ(std::ranges::count(drawn, "common"), 9);
        timesRareCameFirst += drawn.front() == "rare";
    }
    EXPECT_NEAR(timesRareCameFirst, 200, 40);

    EXPECT_EQ(SpawnConfigList({}).Next(), "");
    EXPECT_EQ(SpawnConfigList({{"never", 0}}).Next(), "");
}

TEST_F(SpawnTableTest, OnlyAnUnlockedSpecialTakesASlot) {
    auto& unlockables = Blackboard::Unlockables();
    EntityRoller roller({0, 1, 0, {{"GroundEnemy_Bomb", 1}}});
    EXPECT_THAT(roller.Spawn(2, unlockables), ElementsAre("Empty", "Normal", "Normal"));
    unlockables.UnlockEnemy("GroundEnemy_Bomb");
    EXPECT_THAT(roller.Spawn(2, unlockables), ElementsAre("GroundEnemy_Bomb", "Normal"));
    EXPECT_THAT(EntityRoller({}).Spawn(5, unlockables), ElementsAre("Empty"));
}

TEST_F(SpawnTableTest, AChunkPutsEachTypeOnItsOwnPoints) {
    const auto chunk = SpawnTableRandomizer(FullTable(), false).Roll();
    const auto points = TerrainPoints::Of(chunk.terrain);
    std::map<EntityType, std::vector<Vec2>> places;
    for (const auto& element : chunk.elements) places[element.type].push_back(element.localPos);

    EXPECT_THAT(places[EntityType::AerialEnemy], testing::UnorderedElementsAreArray(points.aerialPositions));
    EXPECT_THAT(places[EntityType::Building], ElementsAre(points.buildingPos, points.buildingPos));
    EXPECT_EQ(places[EntityType::GroundEnemy].size(), 6);
    for (const Vec2 place : places[EntityType::GroundEnemy]) EXPECT_TRUE((Box{{0, 1}, {10, 1}}.Contains(place)));
}

TEST_F(SpawnTableTest, TheCarrierIsTheEighteenthElementWhenItIsDueAndUnlocked) {
    const auto carrierIndices = [](bool mustSpawnLootbox) {
        SpawnTableRandomizer randomizer(FullTable(), mustSpawnLootbox);
        std::vector<int> indices;
        for (int index = 0; index < 60;) {
            for (const auto& element : randomizer.Roll().elements) {
                if (element.ID == LootboxCarrierID && element.type == EntityType::AerialEnemy) indices.push_back(index);
                ++index;
            }
        }
        return indices;
    };
    EXPECT_THAT(carrierIndices(true), ElementsAre());
    Blackboard::Unlockables().UnlockEnemy(LootboxCarrierID);
    EXPECT_THAT(carrierIndices(false), ElementsAre());
    EXPECT_THAT(carrierIndices(true), ElementsAre(17));
}

TEST_F(SpawnTableTest, ATableThatCouldNotBeRolledIsRefused) {
    const std::string stairs = R"({"config": "Terrain/Stairs", "weight": 1})";
    const std::map<std::string, std::string> tables{
        {"NoTerrain", "{}"},
        {"Twice", R"({"terrains": [)" + stairs + "," + stairs + "]}"},
        {"NoSky", R"({"terrains": [{"config": "Terrain/Plain", "weight": 1}]})"},
        {"Fraction", R"({"terrains": [{"config": "Terrain/Stairs", "weight": 1.5}]})"},
        {"Weightless", R"({"terrains": [)" + stairs + R"(], "buildings": {"specials": [{"id": "Building_Hut"}]}})"}};
    for (const auto& [name, text] : tables) {
        WriteAsset("DataAssets/SpawnTables/" + name + ".json", text);
        EXPECT_THROW(SpawnTable::Load(name), ContentError) << name;
    }
}

TEST_F(SpawnTableTest, EveryMilestonesTableNamesOnlyWhatExists) {
    for (const auto& milestone : Configurations::GetArray<MilestoneConfig>()) {
        const auto table = SpawnTable::Load(milestone.spawnTable);
        for (const auto& [type, entities] : {std::pair{EntityType::GroundEnemy, table.groundEnemies},
                                             {EntityType::AerialEnemy, table.aerialEnemies},
                                             {EntityType::Building, table.buildings}}) {
            const auto ids = EntitySpawnConfig::GetID(type);
            for (const auto& special : entities.specials) EXPECT_THAT(ids, testing::Contains(special.id));
        }
    }
}

TEST(GroundLengthDataTest, WallsStandAtTheRunningSumOfTheMilestones) {
    std::vector<MilestoneConfig> milestones;
    for (const int pieces : {5, 8, 10}) milestones.emplace_back().terrainLength = pieces;
    const GroundLengthData lengths(milestones);
    EXPECT_THAT(lengths.terrainLengths, ElementsAre(50, 80, 100));
    EXPECT_THAT(lengths.wallPositions, ElementsAre(50, 130, 230));
    EXPECT_EQ(lengths.totalLength, 230);
}

}  // namespace
