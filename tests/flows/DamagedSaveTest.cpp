// The tutorial record and the record of the unlocks each tell enough to do without the other.
#include "core/app/Blackboard.h"
#include "engine/storage/KeyValueStore.h"
#include "support/FlowTest.h"

using namespace Orrikel::Vrom;
using Playtest::Veteran;

namespace {

class DamagedSaveTest : public FlowTest {
protected:
    void StartWithout(const std::string& key, const Veteran& veteran) {
        Start([&] {
            veteran();
            Engine::Global<Engine::KeyValueStore>().Save(key, "");
        });
    }
};

TEST_F(DamagedSaveTest, LosingTheTutorialRecordCostsNoUpgrades) {
    StartWithout("TutorialProgressState", {.levels = {3, 3, 3, 3}});
    EnterMainMenu();
    EXPECT_TRUE(CanPress("Play"));
    EXPECT_EQ(Blackboard::underpants().front().modifiers.front().level.Value(), 3);
}

TEST_F(DamagedSaveTest, LosingTheUnlocksLeadsOnToTheSameTutorial) {
    StartWithout("GameUnlockablesState", {.nextTutorial = "JumpTutorial"});
    Press("TapArea");
    Await("the jump tutorial", [] { return Playtest::See().scene == "JumpTutorial"; });
}

TEST_F(DamagedSaveTest, LosingTheUnlocksKeepsTheEnemiesOfBeatenBosses) {
    StartWithout("GameUnlockablesState", {.castle = 1});
    EnterMainMenu();
    EXPECT_TRUE(Blackboard::Unlockables().HasEnemy("AerialEnemy_Rocket"));
}

}  // namespace
