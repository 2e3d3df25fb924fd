/*
 * Starts the core on small tables written by the test and checks what the loader makes of them.
 * One test reads valid rows back through Configurations; the other feeds it broken sheets and
 * expects the start to throw with a message that leads to the fault.
 */
#include "core/config/Configurations.h"
#include "engine/base/Errors.h"
#include "support/CoreTest.h"

using namespace Orrikel::Vrom;
using testing::HasSubstr;

using ConfigurationsTest = CoreTest;

TEST_F(ConfigurationsTest, ACastleHasItsMilestonesInTableOrder) {
    WriteAsset("Configurations/Castles/Castles.json",
               R"([{"G2U_ID": "Odd", "milestoneIds": ["Dunes_1", "Orchard_2", "Dunes_1"]}])");
    StartCore();
    // The castle lists Dunes_1, Orchard_2, Dunes_1, yet gets two milestones with Orchard_2 first:
    // the milestone table sets the order, and a repeat adds nothing.
    const auto& milestones = Configurations::Get<CastleConfig>("Odd").milestones;
    ASSERT_EQ(milestones.size(), 2);
    EXPECT_EQ(milestones[0].ID(), "Orchard_2");

    // An unknown id throws, while a type without a table gives an empty array and a logged error.
    // TakeErrors collects that error.
    EXPECT_THROW(Configurations::Get<CastleConfig>("Even"), std::out_of_range);
    EXPECT_TRUE(Configurations::GetArray<TutorialConfig>().empty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Type TutorialConfig is not defined."));
}

TEST_F(ConfigurationsTest, ABrokenTableFailsTheStartAndNamesFileRowAndRule) {
    // Each row holds the sheet to replace, its content and a part of the expected message. The
    // last one probes the limit: 600000 + 400000.5 is half a unit above 1000000, and the blame
    // falls on "S", the row that crosses it.
    const std::array<std::string, 3> cases[] = {
        {"FileNames", "[]", "no sheet is named for MilestoneConfig"},
        {"FileNames", R"([{"G2U_ID": "A"}, {"G2U_ID": "A"}])", "\"A\" is used twice"},
        {"Milestones", R"([{"G2U_ID": "A"}, {"G2U_ID": "A"}])", "/1: the id \"A\" is used twice"},
        {"Underpants", "[]", "at least one row"},
        {"UnderpantsModifiers", R"([{"G2U_ID": "M", "underpantsID": "Polka"}])", "\"Polka\" needs four rows"},
        {"UnderpantsModifiers", R"([{"G2U_ID": "M", "underpantsID": "Polka", "values": [1]}])", "\"M\" needs a price"},
        {"Castles", R"([{"G2U_ID": "C", "milestoneIds": ["Nowhere"]}])", "\"C\" needs at least one milestone"},
        {"Lootbox", R"([{"G2U_ID": "R", "weight": 0}])", "positive weight"},
        {"Lootbox", R"([{"G2U_ID": "R", "rewardType": 2, "amount": 3}])", "\"R\" needs the number of a booster"},
        {"Lootbox", R"([{"G2U_ID": "R", "weight": 1, "rewardType": 1, "amount": -5}])", "\"R\" needs an amount of 0"},
        {"Lootbox", R"([{"G2U_ID": "R", "weight": 1e39}])", "\"R\" brings the weights above 1000000"},
        {"Lootbox", R"([{"G2U_ID": "R", "weight": 600000}, {"G2U_ID": "S", "weight": 400000.5}])", "\"S\" brings"},
    };
    for (const auto& [sheet, rows, rule] : cases) {
        const auto file = fmt::format("Configurations/{0}/{0}.json", sheet);
        // Clears the sheet of the previous case, which would otherwise still be broken and could
        // fail the start first.
        std::filesystem::remove_all(folder / "assets");
        WriteAsset(file, rows);
        EXPECT_THAT([this] { RestartCore(); },
                    testing::ThrowsMessage<Engine::ContentError>(testing::AllOf(HasSubstr(file), HasSubstr(rule))));
    }
}
