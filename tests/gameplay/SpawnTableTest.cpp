/*
 * Checks how spawn tables turn into chunks of terrain, enemies and buildings, and where the walls
 * between milestones stand. Weights fill a bag that is drawn empty before it repeats, EntityRoller
 * fills the slots of one kind, and SpawnTableRandomizer puts the results on the points of the
 * rolled terrain. Unlocks are shared state in the Blackboard and are read at each roll, so a test
 * can change the outcome in between. The remaining tests make sure that bad tables are refused on
 * loading and that the game's own tables name known entities.
 */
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
        SpawnTable table;
        table.terrains.emplace_back().config = Template("Terrain/Stairs");
        table.terrains[0].weight = 1;
        table.groundEnemies.normalWeight = table.aerialEnemies.normalWeight = table.buildings.normalWeight = 1;
        return table;
    }
};

TEST_F(SpawnTableTest, ABagKeepsToItsWeightsButDrawsUniformlyAmongWhatIsLeft) {
    using Entries = std::vector<EntitySpawnConfig>;
    // The weights 1, 0 and 9 make a filling of ten draws: "rare" comes once, "common" nine times
    // and "never" not at all.
    SpawnConfigList bag(Entries{{"rare", 1}, {"never", 0}, {"common", 9}});
    int timesRareCameFirst = 0;
    for (int filling = 0; filling < 400; ++filling) {
        std::vector<std::string> drawn(10);
        std::ranges::generate(drawn, [&] { return bag.Next(); });
        ASSERT_EQ(std::ranges::count(drawn, "rare"), 1);
        ASSERT_EQ(std::ranges::count(drawn, "common"), 9);
        timesRareCameFirst += drawn.front() == "rare";
    }
    // The first draw chooses between the two entries that are left, not among ten shares, so
    // "rare" leads in about half of the 400 fillings. Drawing by weight would give about 40. The
    // tolerance of 40 is four standard deviations, so chance hardly ever fails the test.
    EXPECT_NEAR(timesRareCameFirst, 200, 40);

    // An empty list and a list whose weights are all zero must both give an answer instead of
    // failing or looping.
    EXPECT_EQ(SpawnConfigList(Entries{}).Next(), "");
    EXPECT_EQ(SpawnConfigList(Entries{{"never", 0}}).Next(), "");
}

TEST_F(SpawnTableTest, OnlyAnUnlockedSpecialTakesASlot) {
    auto& unlockables = Blackboard::Unlockables();
    auto table = FullTable().groundEnemies;
    table.specials.emplace_back("GroundEnemy_Bomb", 1);
    EntityRoller roller(table);
    // The locked special turns into "Empty" without using up one of the two slots, so two normal
    // enemies follow. Once it is unlocked it takes a slot, and one normal enemy is left.
    EXPECT_THAT(roller.Spawn(2), ElementsAre("Empty", "Normal", "Normal"));
    unlockables.UnlockEnemy("GroundEnemy_Bomb");
    EXPECT_THAT(roller.Spawn(2), ElementsAre("GroundEnemy_Bomb", "Normal"));
    // A table without any weights yields a single "Empty", however many slots are asked for.
    EXPECT_THAT(EntityRoller(BuildingSpawnTable()).Spawn(5), ElementsAre("Empty"));
}

TEST_F(SpawnTableTest, AChunkPutsEachTypeOnItsOwnPoints) {
    const auto chunk = SpawnTableRandomizer(FullTable(), false).Roll();
    const auto points = TerrainPoints::Of(chunk.terrain);
    std::map<EntityType, std::vector<Vec2>> places;
    for (const auto& element : chunk.elements) places[element.type].push_back(element.localPos);

    // Each aerial point is used exactly once, in whatever order the elements come.
    EXPECT_THAT(places[EntityType::AerialEnemy], testing::UnorderedElementsAreArray(points.aerialPositions));
    // Both building elements get the same point, as a terrain has one place for a building.
    EXPECT_THAT(places[EntityType::Building], ElementsAre(points.buildingPos, points.buildingPos));
    EXPECT_EQ(places[EntityType::GroundEnemy].size(), 6);
    for (const Vec2 place : places[EntityType::GroundEnemy]) EXPECT_TRUE((Box{{0, 1}, {10, 1}}.Contains(place)));
}

TEST_F(SpawnTableTest, TheCarrierIsTheEighteenthElementWhenItIsDueAndUnlocked) {
    // Numbers the elements consecutively across chunks and returns the numbers at which the
    // carrier came. With 12 elements a chunk, the 60 are five chunks.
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
    // Due but still locked, so it does not come. The next check has it unlocked but not due.
    EXPECT_THAT(carrierIndices(true), ElementsAre());
    Blackboard::Unlockables().UnlockEnemy(LootboxCarrierID);
    EXPECT_THAT(carrierIndices(false), ElementsAre());
    // Index 17 is the sixth element of the second chunk. It must not come again in the rest of the
    // 60.
    EXPECT_THAT(carrierIndices(true), ElementsAre(17));
}

TEST_F(SpawnTableTest, ATableThatCouldNotBeRolledIsRefused) {
    const std::string stairs = R"({"config": "Terrain/Stairs", "weight": 1})";
    // Each table breaks the rules in its own way, such as no terrain at all, the same terrain
    // twice, a weight that is not a whole number or a special without a weight.
    const std::map<std::string, std::string> tables{
        {"NoTerrain", "{}"},
        {"Twice", R"({"terrains": [)" + stairs + "," + stairs + "]}"},
        {"NoSky", R"({"terrains": [{"config": "Terrain/Plain", "weight": 1}]})"},
        {"Fraction", R"({"terrains": [{"config": "Terrain/Stairs", "weight": 1.5}]})"},
        {"Weightless", R"({"terrains": [)" + stairs + R"(], "buildings": {"specials": [{"id": "Building_Hut"}]}})"}};
    for (const auto& [name, text] : tables) {
        WriteAsset("DataAssets/SpawnTables/" + name + ".json", text);
        // The error must come from loading, long before a run would roll the table.
        EXPECT_THROW(SpawnTable::Load(name), ContentError) << name;
    }
}

TEST_F(SpawnTableTest, EveryMilestonesTableNamesOnlyWhatExists) {
    for (const auto& milestone : Configurations::GetArray<MilestoneConfig>()) {
        const auto table = SpawnTable::Load(milestone.spawnTable);
        const auto check = [](const auto& entities) {
            for (const auto& special : entities.specials) EXPECT_THAT(special.GetID(), testing::Contains(special.id));
        };
        check(table.groundEnemies);
        check(table.aerialEnemies);
        check(table.buildings);
    }
}

TEST(GroundLengthDataTest, WallsStandAtTheRunningSumOfTheMilestones) {
    std::vector<MilestoneConfig> milestones;
    // A piece is 10 long, so 5, 8 and 10 pieces give 50, 80 and 100. The walls stand at 50, at 50
    // + 80 = 130 and at 130 + 100 = 230, which is also the total.
    for (const int pieces : {5, 8, 10}) milestones.emplace_back().terrainLength = pieces;
    const GroundLengthData lengths(milestones);
    EXPECT_THAT(lengths.terrainLengths, ElementsAre(50, 80, 100));
    EXPECT_THAT(lengths.wallPositions, ElementsAre(50, 130, 230));
    EXPECT_EQ(lengths.totalLength, 230);
}

}  // namespace
