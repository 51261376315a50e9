/*
 * Feeds argument lists to the option parser and checks its three outcomes: options filled in, a
 * text to print with status 0, or a one-line error with another status. The caller tells them
 * apart by whether options are present and then by the status. The two host kinds accept different
 * options, so the error cases name the kind they are parsed for.
 */
#include <ctime>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "host/shared/HostOptions.h"

namespace mw {
namespace {

ParsedOptions Script(std::vector<std::string> arguments) {
    return ParseHostOptions(HostKind::Script, "marrowick-drive", arguments);
}

TEST(HostOptions, DefaultsNeedOnlyTheScript) {
    const auto parsed = Script({"-"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    const auto& options = *parsed.options;
    EXPECT_EQ(options.script, "-");
    EXPECT_EQ(options.width, 720);
    EXPECT_EQ(options.height, 1280);
    EXPECT_FALSE(options.seed);
    // The clock is optional, so not given is distinct from a clock of 0.
    EXPECT_FALSE(options.clock);
    EXPECT_FALSE(options.editor);
    EXPECT_FALSE(options.verbose);
    EXPECT_TRUE(options.dataDir.empty());
}

TEST(HostOptions, ReadsEveryOption) {
    // The file has to exist before parsing, because a config path that leads nowhere is an error.
    const auto config = mw::test::TestFolder("marrowick-options-test") += ".json";
    std::ofstream(config) << "{}";
    const auto parsed =
        Script({"--data-dir", "saves", "--config", config.string(), "--language", "de", "--verbose", "--seed", "42",
                "--clock", "1700000000.5", "--size", "1080x1920", "--editor", "play.txt"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    const auto& options = *parsed.options;
    EXPECT_EQ(options.dataDir, "saves");
    EXPECT_EQ(options.configFile, config.string());
    EXPECT_EQ(options.language, "de");
    EXPECT_TRUE(options.verbose);
    EXPECT_EQ(options.seed, 42u);
    // A half is exact in a double, so plain equality holds.
    EXPECT_EQ(options.clock, 1700000000.5);
    EXPECT_EQ(options.width, 1080);
    EXPECT_EQ(options.height, 1920);
    EXPECT_TRUE(options.editor);
    EXPECT_EQ(options.script, "play.txt");
}

TEST(HostOptions, ADateStartsTheClockAtNoonOfThatLocalDay) {
    // In a TZ string the sign counts westward: XST-14 is 14 hours ahead of UTC and YST12 is 12
    // behind. Noon on 1 December is therefore 22:00 UTC on 30 November in the first and 00:00 UTC
    // on 2 December in the second. Noon in UTC would give the wrong hour in both, and in the first
    // the wrong day as well.
    for (const char* zone : {"UTC0", "XST-14", "YST12"}) {
        setenv("TZ", zone, 1);
        const auto parsed = Script({"--date", "2026-12-01", "-"});
        ASSERT_TRUE(parsed.options) << parsed.message;
        // localtime_r need not read TZ again by itself, so the new zone is loaded here.
        tzset();
        const auto local = static_cast<std::time_t>(*parsed.options->clock);
        std::tm day{};
        localtime_r(&local, &day);
        EXPECT_EQ(day.tm_year + 1900, 2026) << zone;
        EXPECT_EQ(day.tm_mon + 1, 12) << zone;
        EXPECT_EQ(day.tm_mday, 1) << zone;
        EXPECT_EQ(day.tm_hour, 12) << zone;
    }
    // Without this the tests that follow in the same process would run in the last zone of the
    // list.
    unsetenv("TZ");
    tzset();
}

TEST(HostOptions, HelpAndVersionEndTheProgramWell) {
    const auto help = Script({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.message.find("--seed"), std::string::npos);

    const auto window = ParseHostOptions(HostKind::Window, "marrowick", {"--help"});
    EXPECT_NE(window.message.find("--data-dir"), std::string::npos);
    // The window's help leaves out an option that the window refuses.
    EXPECT_EQ(window.message.find("--seed"), std::string::npos);

    const auto version = ParseHostOptions(HostKind::Window, "marrowick", {"--version"});
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can match only at the very start of the text.
    EXPECT_EQ(version.message.rfind("Marrowick ", 0), 0u);
}

struct BadOptions {
    HostKind kind;
    std::vector<std::string> arguments;
    // A part of the message, the option or the value at fault, not the whole wording.
    const char* mentions;
};

// GoogleTest finds this by argument type and prints the arguments of a failing case instead of the
// raw bytes of the struct.
void PrintTo(const BadOptions& options, std::ostream* out) {
    for (const auto& argument : options.arguments) *out << argument << ' ';
}

class HostOptionsErrors : public testing::TestWithParam<BadOptions> {};

TEST_P(HostOptionsErrors, AreOneLineThatNamesTheFault) {
    const auto parsed = ParseHostOptions(GetParam().kind, "marrowick", GetParam().arguments);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.status, 0);
    EXPECT_NE(parsed.message.find(GetParam().mentions), std::string::npos) << parsed.message;
    // The message has no line break, not even at its end; adding one is left to whoever prints it.
    EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
    EXPECT_EQ(parsed.message.rfind("marrowick: ", 0), 0u) << parsed.message;
}

// Some values are well formed and still refused: 2026-02-30 has the right shape but is no day, and
// 0x100 reads as a width of 0. A date and a clock both set the start time, so giving the two
// together is an error even though each is good alone. The script cases carry the closing "-" so
// that a missing script is not what fails them.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostOptionsErrors,
    testing::Values(BadOptions{HostKind::Window, {"--bogus"}, "--bogus"},
                    BadOptions{HostKind::Window, {"--seed", "3"}, "--seed"},  // the window's runs are not repeatable
                    BadOptions{HostKind::Window, {"--config", "/nonexistent/config.json"}, "/nonexistent/config.json"},
                    BadOptions{HostKind::Script, {}, "script"},
                    BadOptions{HostKind::Script, {"--seed", "many", "-"}, "--seed"},
                    BadOptions{HostKind::Script, {"--clock", "-5", "-"}, "--clock"},
                    BadOptions{HostKind::Script, {"--date", "2026-13-01", "-"}, "'2026-13-01'"},
                    BadOptions{HostKind::Script, {"--date", "2026-02-30", "-"}, "'2026-02-30'"},
                    BadOptions{HostKind::Script, {"--date", "24.12.2026", "-"}, "'24.12.2026'"},
                    BadOptions{HostKind::Script, {"--date", "2026-12-24", "--clock", "5", "-"}, "--clock"},
                    BadOptions{HostKind::Window, {"--date", "2026-12-24"}, "--date"},
                    BadOptions{HostKind::Script, {"--size", "720", "-"}, "'720'"},
                    BadOptions{HostKind::Script, {"--size", "0x100", "-"}, "'0x100'"},
                    BadOptions{HostKind::Script, {"--size", "720x1280x3", "-"}, "'720x1280x3'"},
                    BadOptions{HostKind::Script, {"--size", "9000x100", "-"}, "'9000x100'"}));

}  // namespace
}  // namespace mw
