/*
 * Drives the application through starts, restarts, absences and scene changes on a test clock and
 * checks sessions, scene choice and sound. The fixture subscribes to the session event on
 * construction, before a test calls StartCore, so the first start is counted as well. Progress is
 * read back through Blackboard, which also shows what survives RestartCore.
 */
#include "core/app/AppEvents.h"
#include "core/app/AudioPlayer.h"
#include "core/app/Gates.h"
#include "core/app/SceneUtil.h"
#include "engine/audio/Audio.h"
#include "support/CoreTest.h"

using namespace Orrikel::Vrom;
using namespace Engine;
using namespace std::chrono_literals;

namespace {

struct FakeSplash : Component, IStartupScreens {
    // Starts the game at the earliest moment, from within its own initialization, so the unlocks
    // must already be listening by then.
    void Initialize() override { AppEvents::BroadcastStartGame(); }
};

class AppTest : public CoreTest {
protected:
    void StartWithEmptyScenes() {
        // The scenes can be empty, as the tests only look at which one is active.
        for (const std::string scene : {"MainMenu", "Gameplay", "Lesson"}) {
            WriteAsset("templates/Scenes/" + scene + ".json", "{}");
        }
        StartCore();
    }

    // A negative time stands for a clock that was set back during the absence.
    void StayAway(Ticks time) {
        runtime->SetFocus(false);
        Pass(time);
        runtime->SetFocus(true);
    }

    int sessions = 0;
    Subscription watch = AppEvents::onNewSessionE.Subscribe([this] { ++sessions; });
};

TEST_F(AppTest, HandsOverOnceTheUnlocksListen) {
    Object::Create("Splash").Add<FakeSplash>();
    StartCore();
    EXPECT_TRUE(Blackboard::Unlockables().HasTutorial("NormalLaunchTutorial"));
}

TEST_F(AppTest, ANewcomersStartsAreAnnouncedButNotCounted) {
    StartCore();
    RestartCore(1h);
    EXPECT_EQ(sessions, 2);
    // With no play recorded, the second start raises the event again but leaves the count at 1,
    // and the first login date moves along to that start.
    EXPECT_EQ(Blackboard::Player().sessionCount.Value(), 1);
    EXPECT_EQ(Blackboard::Player().firstTimeLoginDate(), Today + 1h);
}

TEST_F(AppTest, HalfAnHourAwayBeginsASession) {
    StartCore();
    // One recorded play ends the newcomer's treatment, so the sessions below are counted.
    Blackboard::Player().playCount.Set(1);
    Blackboard::Player().haveDisplayOpeningSequence.Set(true);
    sessions = 0;
    // One second short of the limit and a clock set back by five hours both begin no session;
    // exactly 30 minutes does.
    StayAway(30min - 1s);
    StayAway(-5h);
    EXPECT_EQ(sessions, 0);
    StayAway(30min);
    EXPECT_FALSE(Blackboard::Player().haveDisplayOpeningSequence.Value());

    runtime->SetFocus(false);
    RestartCore(30min);
    EXPECT_EQ(sessions, 2);
    // The first start counts 1, and the return and the restart add one each.
    EXPECT_EQ(Blackboard::Player().sessionCount.Value(), 3);
}

TEST_F(AppTest, TheTitleHoldsTheSceneThatTheUnlocksChoose) {
    StartWithEmptyScenes();
    SceneUtil::SetTutorialScene("Lesson");
    const std::pair<GameFeature, std::string> steps[] = {
        {GameFeature::None, "Lesson"}, {GameFeature::Gameplay, "Gameplay"}, {GameFeature::MainMenu, "MainMenu"}};
    // Unlocks add up from step to step, so the order of the rows matters: each later feature must
    // win over the earlier ones.
    for (const auto& [feature, scene] : steps) {
        Blackboard::Unlockables().UnlockFeature(feature);
        SceneUtil::PreloadFromTitle();
        Step(5);
        // Preloading alone may not switch the scene, even after five steps; that waits for Load.
        EXPECT_NE(Scenes::ActiveName(), scene);
        SceneUtil::Load();
        Step();
        EXPECT_EQ(Scenes::ActiveName(), scene);
    }
}

TEST_F(AppTest, ASecondRequestDuringALoadIsIgnored) {
    StartWithEmptyScenes();
    SceneUtil::LoadToMainMenu();
    Step();
    // Comes one step into the first load, so it meets a load that is still running.
    SceneUtil::LoadToGamePlay();
    Step(5);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");

    const auto load = SceneUtil::PreloadFromTitle();
    SceneUtil::Load();
    SceneUtil::Load();
    Step(5);
    EXPECT_TRUE(load->isDone);
}

TEST_F(AppTest, SoundFollowsTheSettingsAndStopsWithoutTheMusic) {
    StartCore();
    Blackboard::settings().ToggleSFX();
    // The restart shows that the setting was saved and is applied at the start. Muted means 0.0001
    // here, not 0.
    RestartCore();
    auto& audio = Global<Audio>();
    EXPECT_EQ(audio.CategoryVolume("sfx_game"), 0.0001f);
    EXPECT_EQ(audio.CategoryVolume("bgm"), 1);

    auto& player = AudioPlayer::Instance();
    player.StopCurrentSFX();
    player.PlayBGM(Bgm::bgm_menu);
    // Plays all effects in enum order. The last one is then the current one, which is why only
    // springBoots_hit falls silent below while bomb goes on.
    for (const auto effect : EnumValues<SfxGame>()) player.PlaySFX(effect);
    player.PlaySFX("");
    player.StopCurrentSFX();
    EXPECT_FALSE(audio.IsPlaying("springBoots_hit"));
    EXPECT_TRUE(audio.IsPlaying("bomb"));
    player.StopAllSFX();
    EXPECT_FALSE(audio.IsPlaying("bomb"));
    EXPECT_TRUE(audio.IsPlaying("bgm_menu"));
}

}  // namespace
