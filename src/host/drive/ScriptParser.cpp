/*
 * Turns the text of a play script into steps, driven by one table that gives each step's name, the
 * argument it takes and an example. Each line is trimmed, split at its first blank, looked up in
 * that table, and its argument checked into the matching field of the step. The first line that
 * fails ends the parse with its number and a message. The help text is printed from the same
 * table, so a row added there is both understood and listed.
 */
#include "host/drive/ScriptParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace mw {
namespace {

using Kind = ScriptStep::Kind;

enum class Argument { None, Seconds, Count, Text };

// A row with an empty example is listed in the help by its bare name, which suits steps that take
// no argument.
struct StepKind {
    std::string_view name;
    Kind kind;
    Argument argument;
    std::string_view example;  // shown when the argument is wrong
};

// Names are matched whole, so "tap" and "tap-vehicle" may stand in any order; the order of the
// rows is only the order of the help text.
constexpr StepKind kSteps[] = {
    {"start", Kind::Start, Argument::None, ""},
    {"wait", Kind::Wait, Argument::Seconds, "wait 2.5"},
    {"ticks", Kind::Ticks, Argument::Count, "ticks 30"},
    {"press", Kind::Press, Argument::Text, "press PlayButton"},
    {"tap", Kind::Tap, Argument::Text, "tap Townhall"},
    {"tap-vehicle", Kind::TapVehicle, Argument::Text, "tap-vehicle TAXI"},
    {"reach", Kind::Reach, Argument::Text, "reach background"},
    {"open", Kind::Open, Argument::Text, "open BuildingOverviewPopup Brownstone_1001"},
    {"drag", Kind::Drag, Argument::Text, "drag 360 900 360 500"},
    {"wheel", Kind::Wheel, Argument::Text, "wheel -2"},
    {"type", Kind::Type, Argument::Text, "type Alice"},
    {"back", Kind::Back, Argument::None, ""},
    {"pause", Kind::Pause, Argument::None, ""},
    {"resume", Kind::Resume, Argument::None, ""},
    {"away", Kind::Away, Argument::Seconds, "away 3600"},
    {"expect", Kind::Expect, Argument::Text, "expect Welcome"},
    {"expect-under", Kind::ExpectUnder, Argument::Text, "expect-under Counters/Cash 400,000"},
    {"expect-key", Kind::ExpectKey, Argument::Text, "expect-key quest_completed"},
    {"expect-failure", Kind::ExpectFailure, Argument::None, ""},
    {"expect-sound", Kind::ExpectSound, Argument::Text, "expect-sound CashRegister"},
    {"vehicles", Kind::Vehicles, Argument::None, ""},
    {"expect-vehicles", Kind::ExpectVehicles, Argument::Text, "expect-vehicles TRAIN 2"},
    {"expect-traffic-still", Kind::ExpectTrafficStill, Argument::Seconds, "expect-traffic-still 30"},
    {"expect-traffic-moves", Kind::ExpectTrafficMoves, Argument::Text, "expect-traffic-moves YACHT 10"},
    {"expect-stops", Kind::ExpectStops, Argument::Text, "expect-stops TRAIN Platform 2 600"},
    {"people", Kind::People, Argument::None, ""},
    {"expect-people", Kind::ExpectPeople, Argument::Text, "expect-people CIVIL 3+"},
    {"expect-people-leave", Kind::ExpectPeopleLeave, Argument::Count, "expect-people-leave 120"},
    {"expect-walk-back", Kind::ExpectWalkBack, Argument::Text, "expect-walk-back POLICE 120"},
    {"reach-person", Kind::ReachPerson, Argument::Text, "reach-person CIVIL"},
    {"tap-person", Kind::TapPerson, Argument::Text, "tap-person POLICE"},
    {"tap-quest", Kind::TapQuest, Argument::None, ""},
    {"texts", Kind::Texts, Argument::None, ""},
    {"targets", Kind::Targets, Argument::None, ""},
    {"screenshot", Kind::Screenshot, Argument::Text, "screenshot city.png"},
    {"quit", Kind::Quit, Argument::None, ""},
    {"crash", Kind::Crash, Argument::None, ""},
    {"build-everything", Kind::BuildEverything, Argument::None, ""},
    {"balancing-check", Kind::BalancingCheck, Argument::None, ""},
    {"fill", Kind::Fill, Argument::None, ""},
    {"play-cities", Kind::PlayCities, Argument::Count, "play-cities 1"},
    {"monkey", Kind::Monkey, Argument::Count, "monkey 500"},
    {"video", Kind::Video, Argument::Text, "video rewarded"},
};

// The '\r' lets a script with Windows line ends parse like any other; '\n' is absent because Parse
// already splits on it.
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // A character that is no blank exists here, so the second search cannot fail. For "  wait 2
    // \r" the first is at 2 and the last at 7, which gives the 6 characters "wait 2".
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Null when no row has that exact name, upper and lower case told apart.
const StepKind* Find(std::string_view name) {
    for (const auto& step : kSteps)
        if (step.name == name) return &step;
    return nullptr;
}

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "30x" stops at the 'x' and is refused, as are an
    // empty text and a value too large for the type.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Fills the step's argument; the message when it is missing or wrong.
std::optional<std::string> ReadArgument(const StepKind& kind, std::string_view argument, ScriptStep& step) {
    const auto wants = [&](std::string_view what) {
        return fmt::format("'{}' needs {}, such as '{}'", kind.name, what, kind.example);
    };
    switch (kind.argument) {
        case Argument::None:
            if (!argument.empty()) return fmt::format("'{}' takes nothing after it, not '{}'", kind.name, argument);
            return std::nullopt;
        case Argument::Seconds: {
            const auto seconds = ReadNumber<double>(argument);
            // from_chars also reads "inf" and "nan", and a NaN would slip past the comparison with
            // 0, hence the test for finite. Zero seconds are allowed.
            if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return wants("a number of seconds");
            step.seconds = *seconds;
            return std::nullopt;
        }
        case Argument::Count: {
            const auto count = ReadNumber<int>(argument);
            if (!count || *count < 1) return wants("a whole number of frames");
            step.count = *count;
            return std::nullopt;
        }
        case Argument::Text:
            // Only a missing text is caught here. What is inside it, such as the "CIVIL 3+" of
            // expect-people, is read when the step runs.
            if (argument.empty()) return wants("a text");
            step.text = argument;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

ParsedScript ScriptParser::Parse(std::string_view text) {
    ParsedScript script;
    int number = 0;
    // The bound includes the size so that an empty text passes through once and ends the loop; a
    // start equal to the size is still valid for substr.
    for (std::size_t start = 0; start <= text.size();) {
        ++number;
        // The last line may lack its '\n': find then gives npos, and the minimum turns that into
        // the end of the text.
        const auto end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Skipped lines have been counted already, so errors name the line as an editor shows it.
        // A '#' further along a line is part of the argument.
        if (line.empty() || line.front() == '#') continue;

        // Without a blank the whole line is the name and the argument comes out empty: "quit"
        // splits at 4, "tap  Townhall" at 3, with the extra blank trimmed off.
        const auto space = std::min(line.find_first_of(kBlanks), line.size());
        const std::string_view name = line.substr(0, space);
        const std::string_view argument = Trim(line.substr(space));
        const StepKind* kind = Find(name);
        if (!kind) {
            script.error = ScriptError{number, fmt::format("unknown step '{}'", name)};
            return script;
        }
        ScriptStep step{.line = number, .kind = kind->kind};
        if (auto problem = ReadArgument(*kind, argument, step)) {
            script.error = ScriptError{number, std::move(*problem)};
            return script;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

std::string ScriptParser::Usage() {
    std::string usage = "Steps, one a line ('#' starts a comment line; the end of the script quits):\n";
    for (const auto& step : kSteps) usage += fmt::format("  {}\n", step.example.empty() ? step.name : step.example);
    return usage;
}

}  // namespace mw
