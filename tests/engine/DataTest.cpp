/*
 * Holds ParseJson to the library's own parser: good text must give the same document, and bad text
 * a ContentError with the library's message after the file name. Documents are compared as dumps
 * of ordered JSON, so the order of members counts too. Nesting is the one point where ParseJson
 * has a limit of its own.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/Data.h"
#include "engine/base/Errors.h"

using namespace Engine;
using Json = nlohmann::ordered_json;
using testing::ThrowsMessage;

namespace {

TEST(DataTest, ParsingBuildsWhatTheLibraryBuilds) {
    std::string wide = "{";
    for (int i = 0; i < 1000; ++i) wide += fmt::format(R"("m{}":{},)", i, i);
    // The first, a middle and the last name again: each keeps its place and takes the value given last.
    wide += R"("m0":[1,{"m999":0}],"m500":{},"m999":null,"m0":"last"})";
    const std::string texts[] = {
        "null",
        "-7",
        "18446744073709551615",
        "-1e300",
        R"("a\"\u00e9\n")",
        R"({"b": [true, 2.0, [], {}], "a": {"c": false}})",
        R"({"a": 1, "b": 2, "a": 3})",
        wide,
        std::string(DeepestNesting, '[') + std::string(DeepestNesting, ']'),
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(ParseJson(text, "file.json").dump(), Json::parse(text).dump());
    }
}

TEST(DataTest, ParsingFailsNamingTheFileTheLineAndTheColumn) {
    const std::string texts[] = {
        "", "{\"a\": }", "[1,\n2", "\n\n  {\"x\": tru}", "1 2", "[1 2" + std::string(300, '[')};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // The expected message comes from the library at run time. Should it accept the text, the
        // dump has no column in it and the next check fails.
        const std::string expected = [&] {
            try {
                return Json::parse(text).dump();
            } catch (const Json::parse_error& error) {
                return std::string(error.what());
            }
        }();
        EXPECT_THAT(expected, testing::HasSubstr(", column "));
        EXPECT_THAT([&] { ParseJson(text, "file.json"); }, ThrowsMessage<ContentError>("file.json: " + expected));
    }
    // The object on the first line is level 1, so 255 brackets on the second line reach level 256
    // and the 256th, in column 256, is one too many.
    EXPECT_THAT([] { ParseJson("{\"a\":\n" + std::string(DeepestNesting, '['), "file.json"); },
                ThrowsMessage<ContentError>("file.json: nested more than 256 deep at line 2, column 256"));
}

}  // namespace
