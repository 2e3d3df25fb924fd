/*
 * Tries a state machine, an audio player, a list container and a converter one by one, without the
 * rest of the game.
 */
#include "devaids/Containers.h"
#include "devaids/FSMSystemBase.h"
#include "devaids/RealAudioPlayer.h"
#include "engine/platform/Input.h"
#include "support/EngineTest.h"

using namespace Orrikel::Vrom;
using namespace Engine;
using testing::ElementsAre;

namespace {

struct Counter : FSMSystemBase {
    void Initialize() override {}
    Subject<> tick;
    int total = 0;
};

struct Adding : FSMState {
    using FSMState::FSMState;
    // The owner must be a Counter, as the cast is not checked, and the parameter must hold exactly
    // an int. The subscription goes into disposable, which ends it when the state is left.
    void Enter(const std::any& step) override {
        auto& counter = static_cast<Counter&>(*fsm);
        disposable += counter.tick.Subscribe([&counter, step] { counter.total += std::any_cast<int>(step); });
    }
};

using SpareFrameworkTest = EngineTest;

TEST_F(SpareFrameworkTest, TheSampleMachinePlaysOnTheAKey) {
    Make(R"({"SampleFSM": {}})");
    Step();
    Input::Feed(Key::A);
    Step(2);
    EXPECT_THAT(TakeLog(), ElementsAre("My Health = 10", "Change to Play!"));
}

TEST_F(SpareFrameworkTest, AStateTakesItsParameterAndIsSilentOnceLeft) {
    auto& counter = Object::Create("Counter").Add<Counter>();
    // The state given 1 is left before the first tick, so that tick adds only 10. The second comes
    // after ClearState and adds nothing.
    for (const int step : {1, 10}) counter.ChangeState(std::make_shared<Adding>(&counter), step);
    counter.tick.Emit();
    counter.ClearState();
    counter.tick.Emit();
    EXPECT_EQ(counter.total, 10);
}

TEST_F(SpareFrameworkTest, TheSparePlayerStopsWhatItPlayedLast) {
    RealAudioPlayer player;
    player.OnPlayBGM("bgm_menu");
    player.OnPlaySFX("bomb");
    player.OnStopCurrentSFX();
    EXPECT_FALSE(Global<Audio>().IsPlaying("bomb"));
    player.OnStopBGM();
    EXPECT_FALSE(Global<Audio>().IsPlaying("bgm_menu"));
}

TEST_F(SpareFrameworkTest, AnAuthoredListKeepsItsOrder) {
    auto numbers = Read<ListContainer<int>>(Data::Parse(R"({"list": [3, 1]})", "the test's list"));
    EXPECT_THAT(numbers.list, ElementsAre(3, 1));
    EXPECT_EQ(&numbers[1], &numbers.list.back());

    const std::vector<EntitySpawnConfig> rows{{"A", 1}, {"B", 2}};
    // The result points into rows and copies nothing, so rows must outlive it.
    EXPECT_THAT(Converter::Convert(rows), ElementsAre(&rows[0], &rows[1]));
}

}  // namespace
