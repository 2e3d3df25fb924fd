/*
 * Plays the consent gate and the adverts gate the way the game and its player use them: a request
 * goes through the gate's interface, buttons are pressed in the menus, and the callback notes the
 * result. The consent tests restart the game to tell a fresh answer from a stored one. The advert
 * tests check that each request ends in exactly one outcome, with the blocker gone and time
 * running at its normal scale.
 */
#include <thread>

#include "core/app/Gates.h"
#include "services/ServicesTest.h"
#include "services/ads/SSAgent.h"
#include "services/ads/house/HouseAdsSdk.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;
using Playtest::SeeMenus;
using testing::ElementsAre;
using testing::IsEmpty;

class ConsentGate : public ServicesTest {
protected:
    void Ask() {
        IConsentGate::Find()->ShowConsent([this] { approvedOn = std::this_thread::get_id(); });
    }

    // Empty until approval, then the thread that ran the callback. It outlives a restart of the
    // game, as it belongs to the fixture.
    std::optional<std::thread::id> approvedOn;
};

TEST_F(ConsentGate, AsksUntilThePlayerAcceptsAndNeverAgain) {
    Ask();
    Press("Privacy");
    EXPECT_THAT(game->TakeUrls(), ElementsAre("https://example.com/flumbrix/privacy"));
    Press("Decline");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(approvedOn);

    Restart();
    Ask();
    Press("Accept");
    ASSERT_TRUE(approvedOn);
    // A fresh answer arrives on another thread, so code in the callback cannot count on the game's
    // thread.
    EXPECT_NE(approvedOn, std::this_thread::get_id());
    EXPECT_THAT(Playtest::SeeButtons(), IsEmpty());

    Restart();
    Ask();
    // Still held the other thread's id until now, so equality proves that the callback ran again,
    // this time within Ask.
    EXPECT_EQ(approvedOn, std::this_thread::get_id());
    EXPECT_THAT(Playtest::SeeButtons(), IsEmpty());
}

class AdsGate : public ServicesTest {
protected:
    // Forgets earlier outcomes, so the list shows how often this one request was answered.
    void Show() {
        outcomes.clear();
        IAdsGate::Find()->ShowVideoAds([this](bool rewarded) { outcomes.push_back(rewarded); });
    }

    void ExpectFailureWasReported() {
        game->RunFor(1);
        EXPECT_THAT(outcomes, ElementsAre(false));
        EXPECT_THAT(SeeMenus(), ElementsAre("NotificationMenu"));
        EXPECT_EQ(Time::Scale(), 1);
        Press("Confirm");
        EXPECT_THAT(SeeMenus(), IsEmpty());
    }

    std::vector<bool> outcomes;
};

TEST_F(AdsGate, OnlyTimeSpentWatchingEarnsTheReward) {
    Show();
    game->RunFor(2.5);
    game->Back();
    game->SetFocus(false);
    // These 10 seconds must not count: the countdown still shows 3 afterwards, and 3 more seconds
    // in focus finish the video.
    game->RunFor(10);
    EXPECT_TRUE(Shows("3"));
    EXPECT_THAT(SeeMenus(), ElementsAre("BlockerMenu"));

    game->SetFocus(true);
    game->RunFor(3);
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_THAT(SeeMenus(), IsEmpty());
    EXPECT_THAT(Playtest::SeeTexts(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsGate, ClosingEarlyGivesNoReward) {
    Show();
    Press("HouseAdvert/Close");
    ExpectFailureWasReported();
}

TEST_F(AdsGate, EveryFailureIsReportedOnce) {
    // The first two settings leave no video, so the failure is reported within Show. The other two
    // offer a video that fails later, so the outcomes are still empty right after Show.
    for (const std::string settings : {R"({"isAvailable": false})", R"({"cappedPlacements": ["Lootbox"]})",
                                       R"({"failure": "Event"})", R"({"failure": "Error"})"}) {
        SCOPED_TRACE(settings);
        StartWithAds(settings);
        const bool isAvailable = settings.find("failure") != settings.npos;
        EXPECT_EQ(IAdsGate::HasVideo(), isAvailable);
        Show();
        EXPECT_EQ(outcomes.empty(), isAvailable);
        ExpectFailureWasReported();
        // The comparison turns the bool into a count: one logged error for "Error", none for the
        // other settings.
        EXPECT_EQ(game->TakeErrors().size(), settings.find("Error") != settings.npos);
    }
}

TEST_F(AdsGate, AVideoThatVanishesAfterTheTestDoesNotLeaveTheBlocker) {
    // Says yes to the first question and no to each later one, so the video is gone between the
    // gate's test and its showing.
    struct FickleSdk : HouseAdsSdk {
        bool IsRewardedVideoAvailable() override { return std::exchange(hasVideo, false); }
        bool hasVideo = true;
    };
    SSAgent::Instance().object->Destroy();
    game->Step();
    auto& host = Object::Create("AdsEventsHost");
    // The SDK goes on the host before the agent, so that it is there when the agent is added.
    host.Add<FickleSdk>();
    host.Add<SSAgent>();

    Show();
    ExpectFailureWasReported();
}
