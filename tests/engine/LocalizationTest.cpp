/*
 * Checks that language files are merged and missing terms reported, and that numbers follow the
 * symbols set in CurrentSymbols.
 */
#include "engine/localization/Localization.h"
#include "engine/localization/NumberFormat.h"
#include "support/EngineTest.h"

using namespace Engine;

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, MergesTheFilesOfALanguageAndReportsMissingTerms) {
    WriteAsset("texts/Pirate/a.json", R"({"Yes": "Aye"})");
    WriteAsset("texts/Pirate/b.json", R"({"Hello": "Ahoy"})");
    int changes = 0;
    const auto subscription = Localization::OnLanguageChanged().Subscribe([&] { ++changes; });

    // Only the first call changes anything: the second repeats the language and the third names
    // one without files.
    for (const char* language : {"Pirate", "Pirate", "Unknown"}) Localization::SetLanguage(language);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::Translate("Yes") + Localization::Translate("Hello"), "AyeAhoy");
    EXPECT_EQ(Localization::Translate("Nope"), "Nope");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nope")));
}

TEST_F(LocalizationTest, WritesNumbersWithTheLocalesSymbols) {
    using namespace NumberFormat;
    CurrentSymbols() = {};
    // The half is rounded away from zero; rounding to even would give 1,234,566.
    EXPECT_EQ(Grouped(1234566.5), "1,234,567");
    EXPECT_EQ(Grouped(-123), "-123");
    EXPECT_EQ(Fixed(-0.2), "0");
    EXPECT_EQ(General(0.1f + 0.2f), "0.3");

    // Group sizes count from the right and the last repeats: 678, then 45, 23 and 1.
    CurrentSymbols() = {",", ".", "\3\2"};
    EXPECT_EQ(Grouped(12345678), "1.23.45.678");
    EXPECT_EQ(Fixed(1234.25, 1), "1234,3");
    EXPECT_EQ(General(2.5f), "2,5");
}
