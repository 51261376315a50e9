/*
 * Counts errors, drops lines below the level and sends the rest to the sink or standard error,
 * with all settings in one shared object created at first use.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace mw {
namespace {

struct State {
    LogLevel level = LogLevel::Warning;
    Log::Sink sink;
    int errors = 0;
};

State& state() {
    static State instance;
    return instance;
}

// Indexed by the value of LogLevel, so the order must match the enum.
constexpr std::string_view kPrefixes[] = {"debug", "info", "warning", "error"};

}  // namespace

bool Log::Enabled(LogLevel level) { return level >= state().level; }

void Log::Write(LogLevel level, std::string_view line) {
    auto& s = state();
    // Counted before the sink runs, so a sink calling ErrorCount() sees this line included.
    if (level == LogLevel::Error) ++s.errors;
    if (!Enabled(level)) return;
    if (s.sink) return s.sink(level, line);
    fmt::print(stderr, "{}: {}\n", kPrefixes[static_cast<int>(level)], line);
}

void Log::SetLevel(LogLevel level) { state().level = level; }
void Log::SetSink(Sink sink) { state().sink = std::move(sink); }
int Log::ErrorCount() { return state().errors; }

}  // namespace mw
