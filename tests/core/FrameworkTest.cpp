/*
 * Exercises the state machine and the singleton base with tiny components. The states write words
 * into the lamp's story, so a single string comparison shows which hooks ran, in which order and
 * how often. A word that must not appear, such as "stale" or "late", marks a call that should not
 * happen.
 */
#include "core/framework/ComponentFSM.h"
#include "core/framework/ComponentSingleton.h"
#include "support/EngineTest.h"

using namespace Orrikel;

namespace {

struct Lamp : ComponentFSM {
    std::string story;
    Subject<> knock;
};

struct Off : StateOf<Lamp> {
    using StateOf::StateOf;
    void OnEnter() override { fsm->story += "off "; }
};

/// Leaves twice over from inside its own entry, and goes on using itself.
struct Flicker : StateOf<Lamp> {
    Flicker(Lamp& lamp, std::string word) : StateOf(lamp), word(std::move(word)) {}

    void OnEnter() override {
        // The first change leaves this state in the middle of its entry. The second comes from a
        // state that is no longer active, and still enters Off once more.
        fsm->ChangeState<Off>();
        fsm->ChangeState<Off>();
        // Subscribes after the state was left, so the subscription must not outlive the entry;
        // otherwise "stale" would show up in the story.
        whileActive += fsm->knock.Subscribe([this] { fsm->story += "stale "; });
        StartRoutine(Afterglow());
    }
    // Tells whether the machine still counts as being in this state while it exits; "late" would
    // mean that it had already moved on.
    void OnExit() override { fsm->story += fsm->IsIn<Flicker>() ? "exit " : "late "; }
    Routine Afterglow() {
        co_await Wait(0.1f);
        // Runs after the state was left and reads its member, so the state object must live as
        // long as its routine.
        fsm->story += word;
    }

    std::string word;
};

struct On : StateOf<Lamp> {
    using StateOf::StateOf;
    void OnEnter() override {
        whileActive += fsm->knock.Subscribe([this] { fsm->story += "knock "; });
    }
    void OnUpdate() override { fsm->story += "tick "; }
};

struct Lonely : ComponentSingleton<Lonely> {};

using FrameworkTest = EngineTest;

TEST_F(FrameworkTest, AStateThatLeavesItselfLosesItsSubscriptionsButNotItsRoutines) {
    auto& lamp = Object::Create("Lamp").Add<Lamp>();
    // The argument goes on to the constructor of Flicker as its word.
    lamp.ChangeState<Flicker>("glow");
    lamp.knock.Emit();
    RunFor(0.2f);
    EXPECT_EQ(lamp.story, "exit off off glow");
}

TEST_F(FrameworkTest, AMachineReturnsToTheVeryStateThatItLeft) {
    auto& lamp = Object::Create("Lamp").Add<Lamp>();
    lamp.ChangeState<On>();
    const auto first = lamp.activeState;
    lamp.ClearState();
    // Neither the knock nor the step may leave a trace while no state is active.
    lamp.knock.Emit();
    Step();

    lamp.ChangeState(lamp.previousState);
    lamp.knock.Emit();
    Step();
    EXPECT_EQ(lamp.activeState, first);
    // One "knock" proves that re-entering did not leave the old subscription beside the new one.
    EXPECT_EQ(lamp.story, "knock tick ");
}

TEST_F(FrameworkTest, ASingletonDestroysItsDuplicatesAndIsMadeAnewWhenGone) {
    auto& first = Object::Create("First").Add<Lonely>();
    const Ref<Object> second = Object::Create("Second").Add<Lonely>().object;
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Lonely::Instance(), &first);

    first.object->Destroy();
    // Must be asked before Instance, which creates a new object when there is none.
    EXPECT_EQ(Lonely::Existing(), nullptr);
    EXPECT_EQ(Lonely::Instance().object->name, "Lonely");
}

}  // namespace
