#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

// The one log of the program. The host decides where lines go and from which level on; by default warnings and
// errors go to standard error.
namespace mw {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(LogLevel::Info)) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static bool Enabled(LogLevel level);
    static void Write(LogLevel level, std::string_view line);

    /// Lines below `level` are dropped before they are formatted.
    static void SetLevel(LogLevel level);
    /// Replaces where lines go; an empty sink restores standard error.
    static void SetSink(Sink sink);
    /// Counts errors since start-up, so that scripted runs can fail on them.
    static int ErrorCount();
};

}  // namespace mw
