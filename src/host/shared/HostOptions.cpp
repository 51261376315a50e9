/*
 * Turns a list of arguments into HostOptions, or into a status and a message for the caller to act
 * on. CLI11 writes most values straight into the options while it parses. Size and date arrive as
 * plain text in locals and are read afterwards, since each needs a check of its own and sets other
 * fields. The script host's options are registered for that kind alone, so the window program
 * refuses them as unknown.
 */
#include "host/shared/HostOptions.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include <CLI/CLI.hpp>

#ifndef MARROWICK_VERSION
#error "the build passes the version"
#endif

namespace mw {
namespace {

constexpr int kMaxSide = 8192;

// The whole text must be one number from 1 to kMaxSide. from_chars stops at the first character
// that is no digit, so "720p" leaves `end` short of the text's end and is refused, as are an empty
// text and a number too large for int.
std::optional<int> ReadSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0 || value > kMaxSide) return std::nullopt;
    return value;
}

// Sets width and height from "WxH"; false when the text is not that.
bool ReadSize(const std::string& text, HostOptions& options) {
    // The first x divides the text, so "720x1280x2" fails on its second part, "1280x2". Nothing is
    // stored until both sides are good.
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    const auto width = ReadSide(std::string_view(text).substr(0, cross));
    const auto height = ReadSide(std::string_view(text).substr(cross + 1));
    if (!width || !height) return false;
    options.width = *width;
    options.height = *height;
    return true;
}

// Sets the clock to noon of the local day "YYYY-MM-DD" by the machine's time zone, so that the game's local date is
// that day; false when the text is not a date.
bool ReadDate(const std::string& text, HostOptions& options) {
    constexpr std::size_t kLength = 10;
    if (text.size() != kLength || text[4] != '-' || text[7] != '-') return false;
    const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
        int value = 0;
        const char* first = text.data() + at;
        const auto [end, error] = std::from_chars(first, first + length, value);
        // Every character of the field must be used: a month written "1a" stops after one and is
        // refused.
        if (error != std::errc{} || end != first + length) return std::nullopt;
        return value;
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (!year || !month || !day || *year < 1970) return false;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Refuses days the calendar lacks, such as 2026-02-30.
    if (!date.ok()) return false;
    // Fills the global `timezone` that the sum below reads; without it that could still hold its
    // initial value.
    tzset();
    constexpr double kNoon = 12 * 60 * 60;
    // `timezone` is the standard time's offset west of UTC, as the device reports it to the game.
    const double midnight =
        static_cast<double>(std::chrono::sys_seconds(std::chrono::sys_days(date)).time_since_epoch().count());
    // For 1970-01-02 in a zone one hour east of UTC: 86400 for midnight UTC, plus 43200, plus a
    // `timezone` of -3600, gives 126000, which is 11:00 UTC and noon there.
    options.clock = midnight + kNoon + static_cast<double>(timezone);
    return true;
}

// Options are bound by reference, so `options` must outlive the parse. The empty validator
// descriptions here and below keep CLI11's own wording out of the help, leaving just the type
// name.
void AddCommonOptions(CLI::App& app, HostOptions& options) {
    app.set_version_flag("--version", std::string("Marrowick ") + MARROWICK_VERSION);
    app.add_option("--data-dir", options.dataDir, "Folder for saves (default: $XDG_DATA_HOME/marrowick)")
        ->type_name("DIR");
    app.add_option("--config", options.configFile, "Settings file (default: $XDG_CONFIG_HOME/marrowick/config.json)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    app.add_option("--language", options.language, "Language of the game's texts, such as en or de")->type_name("NAME");
    app.add_flag("--verbose", options.verbose, "Show every log line, not only warnings and errors");
}

// `size` and `date` are bound by reference too, so the caller owns them and reads them once
// parsing is done.
void AddScriptOptions(CLI::App& app, HostOptions& options, std::string& size, std::string& date) {
    app.add_option("--seed", options.seed, "Seed of the random generator")->type_name("N");
    auto* clock = app.add_option("--clock", options.clock, "Wall clock at the start; it then follows simulated time")
                      ->type_name("UNIX_SECONDS")
                      ->check(CLI::NonNegativeNumber.description(""));
    // Cannot be given together with --clock, because both end up in options.clock and the date
    // would silently win.
    app.add_option("--date", date, "Local date at the start (its noon); the clock then follows simulated time")
        ->type_name("YYYY-MM-DD")
        ->excludes(clock);
    app.add_option("--size", size, "Size of screenshots and of the screen the game sees (default: 720x1280)")
        ->type_name("WxH");
    app.add_flag("--editor", options.editor, "Run as inside the authoring editor");
    app.add_option("--kill-at-write", options.killAtWrite,
                   "Killed just before the Nth system call of writing a file, to test what a crash leaves")
        ->type_name("N")
        ->check(CLI::PositiveNumber.description(""));
    app.add_option("--fail-at-write", options.failAtWrite,
                   "The Nth system call of writing a file fails, as on a full disk, to test what that leaves")
        ->type_name("N")
        ->check(CLI::PositiveNumber.description(""));
    app.add_option("--video", options.video, "Every rewarded video ends at once this way (default: it plays)")
        ->type_name("OUTCOME")
        ->check(CLI::IsMember({"rewarded", "failed", "closed"}));
    app.add_option("script", options.script, "The script to play, one step a line; - reads standard input")
        ->type_name("SCRIPT")
        ->required();
}

// Status 2 with no options tells the caller to print the line and end.
ParsedOptions Fail(const std::string& program, const std::string& what) {
    return {std::nullopt, 2, program + ": " + what + " (see --help)"};
}

}  // namespace

ParsedOptions ParseHostOptions(HostKind kind, const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& footer) {
    HostOptions options;
    std::string size;
    std::string date;
    CLI::App app(kind == HostKind::Window ? "Marrowick, a city-building game."
                                          : "Marrowick without a window, played by a script at 30 simulated frames "
                                            "a second.",
                 program);
    app.footer(footer);
    AddCommonOptions(app, options);
    if (kind == HostKind::Script) AddScriptOptions(app, options, size, date);

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // CLI11 reports help and version requests as exceptions derived from ParseError, so their
    // handlers must come before the general one, which would turn them into failures with status
    // 2.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, app.help()};
    } catch (const CLI::CallForVersion&) {
        return {std::nullopt, 0, std::string("Marrowick ") + MARROWICK_VERSION + "\n"};
    } catch (const CLI::ParseError& error) {
        return Fail(program, error.what());
    }
    // An empty text means the option was not given, and the default of 720 by 1280 stays. That
    // also covers the window program, which never registers --size or --date.
    if (!size.empty() && !ReadSize(size, options))
        return Fail(program, "--size wants WIDTHxHEIGHT such as 720x1280, each 1 to 8192, not '" + size + "'");
    if (!date.empty() && !ReadDate(date, options))
        return Fail(program, "--date wants a day such as 2026-12-24, not '" + date + "'");
    return {std::move(options), 0, {}};
}

// The test on argc also covers an empty argv, where argv + 1 would lie beyond the end of the
// range.
std::vector<std::string> ArgumentsOf(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

}  // namespace mw
