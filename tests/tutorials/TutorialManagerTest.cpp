/*
 * Checks which tutorials are ready and which gameplay scene they lead to, on the core without the
 * game's scenes. The tests start the core, prepare the save through Blackboard, and then start the
 * manager, which reads its tutorials from there. Progress must survive a restart on the same save.
 */
#include <gmock/gmock.h>

#include "core/app/AppEvents.h"
#include "core/app/SceneUtil.h"
#include "support/CoreTest.h"
#include "tutorials/framework/TutorialFSM.h"
#include "tutorials/framework/TutorialManager.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;
using testing::ElementsAre;

namespace {

class TutorialManagerTest : public CoreTest {
protected:
    void StartManager() {
        TutorialManager::Instance();
        Step();
    }

    static std::vector<std::string> Live() {
        std::vector<std::string> ids;
        for (const auto& tutorial : TutorialManager::Instance().ReadyTutorials()) ids.push_back(tutorial->ID());
        return ids;
    }
};

TEST_F(TutorialManagerTest, CompletingOneMakesTheNextAndNamesItsScene) {
    StartCore();
    StartManager();
    AppEvents::BroadcastStartGame();
    EXPECT_EQ(SceneUtil::GetGameplayScene(), "NormalLaunchTutorial");

    const auto first = TutorialManager::Instance().ReadyTutorials().at(0);
    first->Complete();
    // Completing twice must move on by one step: the list still holds just the next tutorial.
    first->Complete();
    EXPECT_THAT(Live(), ElementsAre("CriticalLaunchTutorial"));
    EXPECT_EQ(SceneUtil::GetGameplayScene(), "CriticalLaunchTutorial");
    Step();
    // After a frame the handle to the completed tutorial tests false, so it must not be used from
    // here on.
    EXPECT_FALSE(first);

    // The new runtime has nothing but the save to tell it that the first tutorial is done.
    RestartCore();
    StartManager();
    EXPECT_THAT(Live(), ElementsAre("CriticalLaunchTutorial"));
}

TEST_F(TutorialManagerTest, AnIdWithoutATemplateIsLoggedAndTheOthersGoOn) {
    StartCore();
    // Unlocked before the manager starts; the unknown id sits in the middle, to show that the ones
    // after it are still made.
    for (const char* id : {"JumpTutorial", "Missing", "SoldierTutorial"}) Blackboard::Unlockables().UnlockTutorial(id);
    StartManager();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Missing")));
    EXPECT_THAT(Live(), ElementsAre("JumpTutorial", "SoldierTutorial"));
    // With two tutorials ready, the scene is that of the last one.
    EXPECT_EQ(SceneUtil::GetGameplayScene(), "SoldierTutorial");
}

TEST_F(TutorialManagerTest, TheWardrobeTutorialResetsTheUpgradesAndOnlyEverAddsCoins) {
    StartCore();
    StartManager();
    auto& upgrade = Blackboard::underpants().front().modifiers.front();
    // A balance of 120 is raised to 900, while 2000 stays as it is instead of being cut down. The
    // upgrade gains a level in each round, so the reset has something to undo.
    for (const auto& [before, after] : {std::pair{120.f, 900.f}, {2000.f, 2000.f}}) {
        Blackboard::Inventory().coins.Set(before);
        upgrade.IncrementLevel();
        TutorialManager::Instance().InitializeReadyTutorial("WardrobeTutorial");
        EXPECT_EQ(Blackboard::Inventory().coins.Value(), after);
        EXPECT_EQ(upgrade.level.Value(), 0);
    }
}

}  // namespace
