/*
 * Tests the client of the promotion library and the file and text helpers beside it. Where
 * FakeJava is installed, a test reads the calls the client made and plays the library's part by
 * invoking the listener. The tests without it run against the bridge that is otherwise in place,
 * which keeps the consent answer in a file, so a restart shows what was really stored. The helper
 * tests cover saving and reading, names that must be refused, and conversions with malformed
 * input.
 */
#include <sys/stat.h>

#include <fstream>

#include "engine/platform/Device.h"
#include "services/FakeJava.h"
#include "services/crosspromo/LumadeckUtils.h"
#include "services/crosspromo/XelvoAgent.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Lumadeck;
using namespace testing;
using Xelvo::XelvoAgent;
namespace fs = std::filesystem;

using XelvoTest = EngineTest;

TEST_F(XelvoTest, StartsTheLibraryInOrderWithItsSettings) {
    WriteAsset("settings/xelvoSettings.json", R"({"gameId": "g", "isLoggingEnabled": true,
        "isCacheMoreGameOnStartOnly": false, "interstitialAnimationType": "FromLeft",
        "Interstitials": [{"Location": "A", "LocationKey": "a"}, {"Location": "B", "LocationKey": "b"}]})");
    Device::AllowedRotations() = {false, true, false, false};
    // Installed before the agent is first used, so that the list holds its calls from the
    // beginning.
    auto& java = FakeJava::Install();

    XelvoAgent::Instance().initClient();
    // The order matters here: caching, locations and orientation come before initialize, the
    // animations after it. The location list carries the keys "a" and "b", not the names.
    // "FromLeft" arrives as 2, and the animation that the settings leave out as 0.
    EXPECT_THAT(java.calls, ElementsAre("setAutoCacheMoreGameOnStartOnly(false)", "setInterstitialLocationList([a b])",
                                        "setScreenOrientation(true, false)",
                                        "initialize(activity, g, com.lumadeck.xelvo.IXelvoromoListener, true)",
                                        "setMoreGameAnimationType(0)", "setInterstitialAnimationType(2)"));

    std::vector<bool> results;
    XelvoAgent::Instance().connect([&](bool connected) { results.push_back(connected); });
    // The first answer settles the connection. The later success is logged but does not call back
    // again.
    java.listener->Invoke("onInitFailed", {"offline"});
    java.listener->Invoke("onInitDone", {});
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(TakeLog(), ElementsAre("onInitFailed: offline", "OnInitDone"));
}

TEST_F(XelvoTest, MalformedSettingsGiveTheDefaults) {
    // One unknown key discards the whole file: even the valid gameId is lost, and initialize gets
    // an empty id.
    WriteAsset("settings/xelvoSettings.json", R"({"gameId": "g", "colour": 1})");
    auto& java = FakeJava::Install();
    XelvoAgent::Instance().initClient();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("colour"), "Please set at least 1 location for the interstitials"));
    EXPECT_THAT(java.calls, IsSupersetOf({"setInterstitialLocationList([])",
                                          "initialize(activity, , com.lumadeck.xelvo.IXelvoromoListener, false)"}));
}

TEST_F(XelvoTest, OnlyAShownInterstitialReportsItsClosing) {
    auto& java = FakeJava::Install();
    auto& agent = XelvoAgent::Instance();
    agent.initClient();
    int closed = 0;

    java.results["showInterstitial"] = false;
    // A name without a key is logged, and the library is then asked without a location. As it
    // shows nothing, the callback is dropped, and the closing event below finds none to call.
    EXPECT_FALSE(agent.showInterstitial("Nowhere", [&] { ++closed; }));
    EXPECT_EQ(java.calls.back(), "showInterstitial()");
    EXPECT_THAT(TakeLog(), ElementsAre("Location Name is not define: Nowhere"));
    java.listener->Invoke("onInterstitialClosed", {""});
    EXPECT_EQ(closed, 0);

    java.results["showInterstitial"] = true;
    EXPECT_TRUE(agent.showInterstitial("MainMenu", [&] { ++closed; }));
    // The library gets the key that belongs to the name, not the name itself.
    EXPECT_EQ(java.calls.back(), "showInterstitial(main_menu)");
    java.listener->Invoke("onInterstitialClosed", {"main_menu"});
    EXPECT_EQ(closed, 1);
}

TEST_F(XelvoTest, TheStandInHasEveryMethodThatTheClientCalls) {
    // No fake is installed here, so each of these calls has to be known to the default bridge.
    auto& agent = XelvoAgent::Instance();
    agent.initClient();
    agent.setCustomUserId("id");
    agent.setCustomLanguage("en");
    agent.setAutoCacheMoreGame(false);
    agent.setAutoCacheInterstitial(false);
    agent.cacheMoreGame();
    agent.cacheInterstitial("MainMenu");
    agent.cacheAllInterstitials();
    agent.removeDeepLinkData();
    Step();
    EXPECT_FALSE(agent.isMoreGameReady() || agent.showMoreGame({}));
    // An empty callback is allowed, as nothing is shown that could close.
    EXPECT_FALSE(agent.isInterstitialReady("MainMenu") || agent.showInterstitial("MainMenu", {}));
    EXPECT_EQ(agent.getDeepLinkData(), "");

    agent.setConsent(true);
    Restart();
    // The agent is fetched again, because the reference from before the restart belongs to the
    // ended run.
    EXPECT_TRUE(XelvoAgent::Instance().isConsentGiven());
    LumadeckUtils::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(XelvoTest, AnOddFileInPlaceOfTheAnswerIsNeitherReadNorWrittenThrough) {
    const auto file = folder / "data" / "consent.txt", elsewhere = folder / "elsewhere";
    // Reading /dev/zero would never reach an end, and opening the pipe would wait for a writer.
    // The link to a regular file is the case where a wrong answer could be read or overwritten.
    const std::function<void()> harms[] = {
        [&] { fs::create_symlink(elsewhere, file); },
        [&] { fs::create_symlink("/dev/zero", file); },
        [&] { fs::create_directory(file); },
        [&] { mkfifo(file.c_str(), 0600); },
    };
    for (const auto& harm : harms) {
        // The link's target says "accepted", so following it would show up as consent given.
        std::ofstream(elsewhere) << "accepted\n";
        // Removes a link itself and not what it points to, so the other file survives from case to
        // case.
        fs::remove_all(file);
        harm();
        auto& agent = XelvoAgent::Instance();
        EXPECT_FALSE(agent.isConsentGiven());
        agent.setConsent(false);
        // Without a restart the second check might only see an answer held in memory.
        Restart();
        EXPECT_FALSE(XelvoAgent::Instance().isConsentGiven());
        // One entry for the first read, one for the failed write and one for the read after the
        // restart.
        EXPECT_THAT(TakeLog(),
                    ElementsAre(HasSubstr("Cannot read " + file.string()), HasSubstr("Cannot write " + file.string()),
                                HasSubstr("Cannot read " + file.string())));
        std::string kept;
        std::getline(std::ifstream(elsewhere), kept);
        EXPECT_EQ(kept, "accepted");
    }
}

using LumadeckUtilsTest = EngineTest;

TEST_F(LumadeckUtilsTest, FilesRoundTripAndAMissingOneReadsAsNothing) {
    // A zero, a line break and a byte that is not text show that the content is kept as it is.
    LumadeckUtils::SaveBytes("note", {0, 10, 255});
    std::optional<Bytes> bytes;
    EXPECT_TRUE(LumadeckUtils::ReadBytes("note", bytes));
    EXPECT_EQ(bytes, (Bytes{0, 10, 255}));

    std::optional<std::string> text = "stale";
    // Bytes and text under the same name are kept apart, so there is no text yet. That counts as a
    // successful read: it returns true and clears the stale value.
    EXPECT_TRUE(LumadeckUtils::ReadText("note", text));
    EXPECT_EQ(text, std::nullopt);
}

TEST_F(LumadeckUtilsTest, ANameCannotLeaveTheFolder) {
    std::ofstream(folder / "outside.txt") << "secret";
    // The second and third names would lead to the file just written. The last one has its length
    // given as 8, because otherwise the string would end before its null character.
    for (const std::string& name : {std::string(), std::string("../outside"), (folder / "outside").string(),
                                    std::string("..\\outside"), std::string("save.db\0", 8)}) {
        std::optional<std::string> text;
        // A refused name gives false, unlike a missing file, which gives true and no text. Saving
        // under such a name throws instead.
        EXPECT_FALSE(LumadeckUtils::ReadText(name, text)) << name;
        EXPECT_THROW(LumadeckUtils::SaveText(name, "x"), std::invalid_argument) << name;
    }
}

TEST_F(LumadeckUtilsTest, EncodesText) {
    EXPECT_EQ(LumadeckUtils::Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    // One, two and three bytes cover each length of padding. The "é" is two bytes in UTF-8, so it
    // needs a single "=".
    for (const auto& [text, base64] : {std::pair{"", ""}, {"a", "YQ=="}, {"é", "w6k="}, {"abc", "YWJj"}}) {
        EXPECT_EQ(LumadeckUtils::ToBase64(text), base64);
        EXPECT_EQ(LumadeckUtils::FromBase64(base64), text);
    }
    // In turn: padding left out, a character after the padding, too few characters for one byte,
    // and a character outside the alphabet.
    for (const auto* malformed : {"YQ", "YQ=a", "Y===", "YW!j"}) {
        EXPECT_THROW(LumadeckUtils::FromBase64(malformed), std::invalid_argument) << malformed;
    }

    // UTF-16 with the low byte first. The letter is one unit, 0x0061; U+1F600 lies beyond 16 bits
    // and takes the pair 0xD83D, 0xDE00.
    const Bytes units{0x61, 0, 0x3d, 0xd8, 0x00, 0xde};
    EXPECT_EQ(LumadeckUtils::GetBytes("a\U0001F600"), units);
    EXPECT_EQ(LumadeckUtils::GetString(units), "a\U0001F600");
    // One byte is only half a unit, which gives an empty string and a logged error, not an
    // exception.
    EXPECT_EQ(LumadeckUtils::GetString({0x61}), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("error in GetString"));
}
