// What the game takes for granted of its data. The loaders enforce the rules that a single table can break.
#include "content/ContentTest.h"
#include "core/app/GlobalConstants.h"
#include "core/framework/Menu.h"
#include "engine/physics/Collider.h"
#include "gameplay/world/SpawnTable.h"

using namespace Orrikel;
using namespace Orrikel::MenuSystem;
using namespace Orrikel::Vrom;

namespace {

/// Units; far above what a chain of bombs and jumps gives.
constexpr float HighestFlight = 60;

class RulesTest : public ContentTest {
protected:
    // Returns copies of the matching nodes, in the order of the built scene.
    std::vector<Node> InGameplay(const std::function<bool(const Node&)>& matches) {
        std::vector<Node> found;
        std::ranges::copy_if(Build("Scenes/Gameplay"), std::back_inserter(found), matches);
        return found;
    }

    Node InGameplay(const std::string& component) {
        // `at` throws when no node matches, so a component that has vanished from the scene fails
        // the test instead of giving an invalid node. With several matches the first one counts.
        return InGameplay([&](const Node& node) { return node.Has(component); }).at(0);
    }

    // Reads the order from the first node with the component. An absent hookOrder counts as 0,
    // while an absent component throws, so that a comparison cannot pass on a component that is
    // gone.
    std::int64_t HookOrder(const std::string& path, const std::string& component) {
        for (const auto& node : Build(path)) {
            if (!node.Has(component)) continue;
            const auto order = node.Field(component, "hookOrder");
            return order ? order->Integer() : 0;
        }
        throw std::logic_error(path + " has no " + component);
    }

    static const UnderpantsModifierConfig& Modifier(const UnderpantsConfig& item, UnderpantsAttribute attribute) {
        // Modifiers are found by the number of the attribute, so their order must follow the enum.
        return item.modifiers.at(int(attribute));
    }
};

TEST_F(RulesTest, MenusAreFourPanelsAndOtherwisePopupsThatBlockTheScreen) {
    const Names panels{"TitleScreenMenu", "MainMenu", "OpeningSequenceMenu", "GameplayHUDMenu"};
    // Holds for a blocker or button with no Rect on itself or on an object above it, since a Rect
    // anywhere on that path could make it smaller than the screen.
    const auto blocksTheScreen = [](const Node& node) {
        const auto isFullScreen = [&](const Node& other) {
            // Path prefixes stand for ancestry: "Menu/Shade" starts with "Menu" and with itself,
            // so both are examined.
            return !other.Has("Rect") || !node.object->Path().starts_with(other.object->Path());
        };
        return (node.Has("Blocker") || node.Has("Button")) && std::ranges::all_of(*node.tree, isFullScreen);
    };

    for (const auto& name : Template::List("Menus")) {
        const auto& tree = Build("Menus/" + name);
        const auto* menu = tree.front().object->Get<MenuBase>();
        // A template without a MenuBase on its root is a part of other menus or the like, and the
        // rules below do not apply to it.
        if (!menu) continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(menu->Name(), name);
        // Compares two truths, so it catches a listed menu that is no panel as well as a panel
        // that is not listed.
        EXPECT_EQ(menu->menuType == MenuType::Panel, panels.contains(name));
        if (panels.contains(name)) continue;
        EXPECT_EQ(menu->hideBehaviour, HideBehaviour::DestroyWhenClosed);
        EXPECT_TRUE(std::ranges::any_of(tree, blocksTheScreen));
    }
}

TEST_F(RulesTest, TheHeroHasOneColliderOutsideHisVehiclesAndFallsBeforeHeSteers) {
    const auto isHerosCollider = [](const Node& node) { return node.Has("Collider") && node.object->tag == "Player"; };
    const auto colliders = InGameplay(isHerosCollider);
    // Has to be fatal, because the next line reads the first element.
    ASSERT_EQ(colliders.size(), 1);
    EXPECT_EQ(colliders[0].object->Parent(), InGameplay("Player").object);
    for (const auto& vehicle : Template::List("Vehicles")) {
        // A vehicle with a collider tagged "Player" would give the hero a second one, beyond the
        // single one counted above.
        EXPECT_TRUE(std::ranges::none_of(Build("Vehicles/" + vehicle), isHerosCollider)) << vehicle;
    }

    // Strictly less: if both components left out hookOrder, both would read as 0 and the test
    // would fail.
    EXPECT_LT(HookOrder("Scenes/Gameplay", "MockGravity"), HookOrder("Scenes/Gameplay", "DefaultVehicleControl"));
}

TEST_F(RulesTest, TheCarouselListensBeforeTheWardrobeSetsItselfUp) {
    EXPECT_LT(HookOrder("Menus/MainMenu", "UnderpantsSelectionView"), HookOrder("Menus/MainMenu", "WardrobeMenu"));
}

TEST_F(RulesTest, NothingThatEndsAStretchCanBeFlownOver) {
    const Names tags{"Wall", "WallOut", "Boss"};
    ForEachNode([&](const Node& node) {
        std::optional<Box> reach;
        if (node.Has("Collider") && tags.contains(node.object->tag)) reach = node.object->Require<Collider>().Bounds();
        // A recycler is measured by the collider of its first child, so the order of its children
        // matters. This replaces a reach found on the node itself.
        if (node.Has("EntityRecycler")) reach = node.object->Children().at(0)->Require<Collider>().Bounds();
        if (!reach) return;
        // The box must cover heights from 0 to HighestFlight: one from -1 to 59 fails, one from 0
        // to 60 passes.
        EXPECT_LE(reach->min.y, 0);
        EXPECT_GE(reach->max.y, HighestFlight);
    });
}

TEST_F(RulesTest, EveryRunEnds) {
    for (const auto& item : Rows<UnderpantsConfig>()) {
        // The most that an item can resist is its own share plus its highest slowResist value: 0.5
        // and values up to 1.5 make 2. A flatSlow of 2 would then only balance it, hence the
        // strict comparison below.
        const float resistance =
            item.attribute.slowRes + std::ranges::max(Modifier(item, UnderpantsAttribute::slowResist).values);
        for (const auto& milestone : Rows<MilestoneConfig>()) {
            EXPECT_GT(milestone.flatSlow, resistance) << item.ID() << " never stops in " << milestone.ID();
        }
    }
    // Follows the spawner's own field to the wall, so the check stays with whichever template the
    // scene uses.
    const Template wall(InGameplay("EntitySpawner").data["EntitySpawner"]["wallTemplate"].String());
    EXPECT_GE(wall.Authored()["Wall"]["minWallStrength"].Float(), 4);
}

// With a look-ahead of 3 and 5 initial terrains, maxTerrains must be at least 6 and each milestone
// at least max(3, 5) + 2 = 7 terrains long. Raising either controller value can therefore make
// milestones too short.
TEST_F(RulesTest, EveryStretchIsLongerThanWhatIsLaidAhead) {
    const auto controller = InGameplay("SpawnController").data["SpawnController"];
    const auto lookAhead = controller["groundsTrackerIndexFromLast"].Integer();
    EXPECT_GE(controller["maxTerrains"].Integer(), lookAhead + 3);
    for (const auto& milestone : Rows<MilestoneConfig>()) {
        EXPECT_GE(milestone.terrainLength, std::max(lookAhead, controller["initialTerrainAmt"].Integer()) + 2)
            << milestone.ID();
    }
}

TEST_F(RulesTest, EveryBagOfASpawnTableHasSomethingInIt) {
    const auto hasWeight = [](const std::vector<EntitySpawnConfig>& bag) {
        // Entries of weight 0 do not count, and an empty bag has no match, so both cases fail.
        return std::ranges::any_of(bag, [](const auto& entry) { return entry.weight > 0; });
    };
    for (const auto& milestone : Rows<MilestoneConfig>()) {
        const auto table = SpawnTable::Load(milestone.spawnTable);
        const BaseEntitySpawnTable* kinds[]{&table.groundEnemies, &table.aerialEnemies, &table.buildings};
        for (const auto* kind : kinds) {
            EXPECT_TRUE(hasWeight(kind->Normals()) && hasWeight(kind->Specials())) << milestone.spawnTable;
        }
    }
}

TEST_F(RulesTest, APerfectLaunchThrowsAtLeastAsHardAsTheBestTap) {
    const auto control = Template("Vehicles/Launcher").Authored()["LauncherVehicleControl"];
    float best = 0;
    // Finds the highest multiplier of the tap zones: 1, 1.5 and 2 give 2, which the booster must
    // reach or exceed.
    for (const auto& zone : control["config"].Items()) best = std::max(best, zone["multiplier"].Float());
    EXPECT_GE(control["boosterConfig"]["multiplier"].Float(), best);
}

TEST_F(RulesTest, TheTablesHoldWhatTheTutorialsHandOut) {
    const auto& first = Rows<UnderpantsConfig>().front();
    const auto& throwPrices = Modifier(first, UnderpantsAttribute::throwPwr).prices;
    // The tutorial's coins must cover two throwPwr steps and one slowResist step of the first
    // item. At prices of 100, 150 and 100 that takes 350 coins, so raising a price or moving
    // another item to the front can break it.
    EXPECT_LE(throwPrices.at(0) + throwPrices.at(1) + Modifier(first, UnderpantsAttribute::slowResist).prices.at(0),
              GlobalConstants::Tutorial::wardrobeTutorialCoin);

    const auto& rewards = Rows<LootboxRollItemConfig>();
    // These counts are exact, so even an additional booster row fails.
    EXPECT_EQ(std::ranges::count(rewards, LootboxRewardType::Booster, &LootboxRollItemConfig::rewardType), 3);
    EXPECT_EQ(std::ranges::count(rewards, "Coins_Big", &LootboxRollItemConfig::ID), 1);
}

TEST_F(RulesTest, WhatARunWaitsForFollowsItsClock) {
    const std::pair<const char*, const char*> skeletons[]{{"LauncherVehicleView", "vehicleAnim"},
                                                          {"ReviveVehicleView", "vehicleAnim"},
                                                          {"BossView", "defender"},
                                                          {"BossView", "empress"}};
    ForEachNode([&](const Node& node) {
        for (const auto& [component, field] : skeletons) {
            // Reads as "if the component is there, then": Follow is only called on a node that has
            // the component.
            EXPECT_TRUE(!node.Has(component) || node.Follow(component, field).Has("SkeletonTimeObserver")) << field;
        }
        if (!node.Has("SpringBootsEnemyFSM")) return;
        EXPECT_TRUE(node.Has("MockGravity"));
        // The movement must be a component of the enemy's own object, not of another one that the
        // field could point to.
        EXPECT_EQ(node.Follow("SpringMovement", "movement").object, node.object);
    });
}

TEST_F(RulesTest, TheSplashSignalsOnlyItsWhiteScreen) {
    const auto states = Template("Menus/SplashScreenMenu").Authored()["Animator"]["states"];
    // Counts the events of the state, so a second one fails whatever its name.
    EXPECT_EQ(states["orrikelIntro"]["events"].Items().size(), 1);
}

TEST_F(RulesTest, RunningTextsOfTutorialsDoNotLoop) {
    ForEachNode([](const Node& node) {
        if (!node.Has("RunningText") || node.object->Path().find("Tutorial") == std::string::npos) return;
        const auto isLooping = node.Field("RunningText", "isLooping");
        // An absent field passes, as it counts as not looping.
        EXPECT_FALSE(isLooping && isLooping->Bool());
    });
}

}  // namespace
