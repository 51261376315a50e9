/*
 * Checks how the text of a script becomes steps and how a bad line is reported.
 * ScriptParser::Parse gives back the steps together with an optional error, so good scripts are
 * compared step by step and bad ones by the line and message of that error. The bad lines form a
 * table that one parameterised test runs through, so another fault needs only another row.
 */
#include <gtest/gtest.h>

#include "host/drive/ScriptParser.h"

namespace mw {
namespace {

using Kind = ScriptStep::Kind;

TEST(ScriptParser, ReadsEveryStepWithItsArgument) {
    const auto script = ScriptParser::Parse(
        "# a comment\n"
        "start\n"
        "\n"
        "wait 2.5\n"
        "ticks 30\n"
        "  press   Play Button  \r\n"
        "tap Townhall\n"
        "type Alice and Bob\n"
        "back\npause\nresume\n"
        "away 3600\n"
        "expect Welcome home\n"
        "expect-failure\ntexts\ntargets\n"
        "screenshot out/city.png\n"
        "quit\ncrash");
    ASSERT_FALSE(script.error) << script.error->message;
    // Has to stop the test when it fails, since the checks below index as far as s[16].
    ASSERT_EQ(script.steps.size(), 17u);

    const auto& s = script.steps;
    EXPECT_EQ(s[0].kind, Kind::Start);
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].kind, Kind::Wait);
    EXPECT_EQ(s[1].line, 4);
    EXPECT_DOUBLE_EQ(s[1].seconds, 2.5);
    EXPECT_EQ(s[2].count, 30);
    EXPECT_EQ(s[3].kind, Kind::Press);
    EXPECT_EQ(s[3].text, "Play Button");  // inner blanks kept, outer ones and the CR gone
    EXPECT_EQ(s[5].text, "Alice and Bob");
    EXPECT_DOUBLE_EQ(s[9].seconds, 3600);
    EXPECT_EQ(s[10].text, "Welcome home");
    EXPECT_EQ(s[11].kind, Kind::ExpectFailure);
    EXPECT_EQ(s[14].text, "out/city.png");
    EXPECT_EQ(s[16].kind, Kind::Crash);
    // The text ends without a line break, and its last line still becomes a step.
    EXPECT_EQ(s[16].line, 19);
}

TEST(ScriptParser, AnEmptyScriptHasNoSteps) {
    for (const char* text : {"", "\n\n", "# only a comment\n   \n"}) {
        const auto script = ScriptParser::Parse(text);
        EXPECT_FALSE(script.error);
        EXPECT_TRUE(script.steps.empty());
    }
}

struct BadLine {
    const char* text;
    int line;
    const char* message;
};

// GoogleTest finds this through the namespace of BadLine and shows the quoted script text for a
// parameter; without it the struct would print as raw bytes.
void PrintTo(const BadLine& line, std::ostream* out) { *out << testing::PrintToString(line.text); }

class ScriptParserErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserErrors, NameTheLineAndTheFault) {
    const auto script = ScriptParser::Parse(GetParam().text);
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->line, GetParam().line);
    EXPECT_EQ(script.error->message, GetParam().message);
}

// A number must fill the whole argument and lie in range, so '2s', '-1', 'inf' and a tick count of
// 0 are refused like a word. Step names are case-sensitive, and trailing blanks do not count as a
// text.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserErrors,
    testing::Values(BadLine{"start\n# note\njump 3\n", 3, "unknown step 'jump'"},
                    BadLine{"Start", 1, "unknown step 'Start'"},
                    BadLine{"wait", 1, "'wait' needs a number of seconds, such as 'wait 2.5'"},
                    BadLine{"wait soon", 1, "'wait' needs a number of seconds, such as 'wait 2.5'"},
                    BadLine{"wait -1", 1, "'wait' needs a number of seconds, such as 'wait 2.5'"},
                    BadLine{"wait 2s", 1, "'wait' needs a number of seconds, such as 'wait 2.5'"},
                    BadLine{"away inf", 1, "'away' needs a number of seconds, such as 'away 3600'"},
                    BadLine{"ticks 0", 1, "'ticks' needs a whole number of frames, such as 'ticks 30'"},
                    BadLine{"ticks 1.5", 1, "'ticks' needs a whole number of frames, such as 'ticks 30'"},
                    BadLine{"\n\npress", 3, "'press' needs a text, such as 'press PlayButton'"},
                    BadLine{"screenshot   ", 1, "'screenshot' needs a text, such as 'screenshot city.png'"},
                    BadLine{"quit now", 1, "'quit' takes nothing after it, not 'now'"}));

}  // namespace
}  // namespace mw
