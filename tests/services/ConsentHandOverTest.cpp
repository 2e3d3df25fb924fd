// The library answers on a thread of its own while the game runs on. scripts/test also runs this file under the thread
// sanitizer, so it must need nothing but the engine and services/crosspromo.
#include <atomic>
#include <thread>

#include "engine/platform/Device.h"
#include "services/FakeJava.h"
#include "services/crosspromo/CrossPromoteManager.h"
#include "support/EngineTest.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;

// Sets the game's frames on the test thread against answers from a second thread. The counter is
// atomic because an approval may run on the answering thread.
class ConsentHandOver : public EngineTest {
protected:
    void Ask() {
        CrossPromoteManager::Instance().ShowConsent([this] { ++approvals; });
    }

    // Copies the listener pointer before the thread starts, so the listener must be registered by
    // then. The second answer is there to be ignored.
    std::jthread AnswerTwice(bool isGiven) {
        return std::jthread([listener = java.listener, isGiven] {
            listener->Invoke("onInitDone", {});
            for (int i = 0; i < 2; ++i) listener->Invoke("onConsentDialogResult", {isGiven});
        });
    }

    void SetUp() override {
        CrossPromoteManager::Instance();
        Step();
    }

    // Initialised before SetUp runs, so the manager meets this bridge from its first call.
    FakeJava& java = FakeJava::Install();
    std::atomic<int> approvals = 0;
};

TEST_F(ConsentHandOver, AcceptingCallsBackOnceWhileFramesRun) {
    Ask();
    EXPECT_EQ(java.calls.back(), "showConsentDialog(https://example.com/flumbrix/privacy)");

    auto library = AnswerTwice(true);
    while (approvals == 0) Step();
    library.join();
    EXPECT_EQ(approvals, 1);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_THAT(TakeLog(), testing::Contains("On Connect Xelvo Success: True"));
}

TEST_F(ConsentHandOver, DecliningQuitsEvenIfTheGateIsGone) {
    Ask();
    auto library = AnswerTwice(false);
    // The answer may come before or after this, and the game has to quit in both cases.
    CrossPromoteManager::Instance().object->Destroy();
    do Step();
    while (!Application::IsQuitRequested());
    library.join();
    EXPECT_EQ(approvals, 0);
}

TEST_F(ConsentHandOver, AskingAgainWhileTheAnswerArrivesIsSafe) {
    Ask();
    auto library = AnswerTwice(true);
    // How many of these requests an answer meets depends on timing, so only a lower bound can be
    // checked below.
    for (int i = 0; i < 100; ++i) Ask();
    library.join();
    EXPECT_GE(approvals, 1);
}

TEST_F(ConsentHandOver, StoredConsentCallsBackAtOnceWithoutADialog) {
    java.results["isConsentGiven"] = true;
    Ask();
    EXPECT_EQ(approvals, 1);
    // The query is still the last call, so no dialog was requested after it.
    EXPECT_EQ(java.calls.back(), "isConsentGiven()");
}
