/*
 * Checks the rounding and growth of upgrade costs, and attributes whose values follow the level of
 * a named upgrade, including the case where no tables exist.
 */
#include "devaids/experiments/Attribute.h"
#include "support/EngineTest.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;
using namespace testing;

using UpgradeTest = EngineTest;

TEST_F(UpgradeTest, CostsAreRoundedToTheirLeadingDigits) {
    // A tie goes to the even digit: 1250 gives 1200 but 1350 gives 1400. Small costs keep one
    // decimal, and a negative cost or NaN gives 0.
    const std::pair<float, float> cases[] = {
        {12345, 12300}, {1234567, 1230000}, {1250, 1200}, {1350, 1400}, {999.44f, 999.4f}, {0.26f, 0.3f}, {0, 0},
        {-5, 0},        {NAN, 0},
    };
    for (const auto& [cost, rounded] : cases) EXPECT_FLOAT_EQ(Formula::RoundUpgradeCost(cost), rounded) << cost;

    const UpgradeData upgrade{{{"speed", 5, 1000, 3, 0.5f}}, 3};
    // The cost is rounded as well: 3375 becomes 3400.
    EXPECT_FLOAT_EQ(Formula::Cost(upgrade), 3400);  // 1000 * 27 / 8
}

TEST_F(UpgradeTest, AttributesFollowTheLevelUpToItsMaximum) {
    auto& upgrade = Object::Create("Upgrades").Add<Upgrade>();
    upgrade.Construct({{{"speed", 3}, UpgradeType::Boosters}, {{"size", 1}}, {{"luck", 1}, UpgradeType::Boosters}});
    EXPECT_THAT(upgrade.GetUpgrades(UpgradeType::Boosters), ElementsAre(&upgrade.Get("speed"), &upgrade.Get("luck")));

    const auto attributes = AttributeConstructor::Construct(
        upgrade,
        {{{"doubling", 0, 10, 2}, {}, "speed"}, {{"even", 0, 10, 1}, {}, "speed"}, {{"even", 0, 99, 1}, {}, "speed"}});
    EXPECT_EQ(attributes.at("doubling").value, 0);
    // Five raises stop at the maximum of 3. Doubling then gives 10 + 20 + 40 = 70, and even gives
    // 3 * 10 = 30. The second row named even, with 99, is ignored.
    for (int i = 0; i < 5; ++i) upgrade.Get("speed").IncrementLevel();
    EXPECT_TRUE(upgrade.Get("speed").isMax());
    EXPECT_FLOAT_EQ(attributes.at("doubling").value, 70);
    EXPECT_FLOAT_EQ(attributes.at("even").value, 30);
}

TEST_F(UpgradeTest, WithoutTablesThereIsNothingButAnError) {
    auto& upgrade = Object::Create("Upgrades").Add<Upgrade>();
    upgrade.Construct();
    EXPECT_THAT(upgrade.GetUpgrades(UpgradeType::Ball), IsEmpty());
    EXPECT_EQ(Attribute("wind").Value(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Type UpgradeConfig is not defined.", HasSubstr("wind")));
}
