#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Vornhollow {

/// Collects the lines written while it lives, so that a test can check what was reported: the error lines, and
/// with `everyLevel` also every line of any level, debug lines included.
class LogCapture {
public:
    explicit LogCapture(bool everyLevel = false) {
        if (everyLevel) mw::Log::SetLevel(mw::LogLevel::Debug);
        mw::Log::SetSink([this](mw::LogLevel level, std::string_view line) {
            if (level == mw::LogLevel::Error) errors.emplace_back(line);
            all.emplace_back(line);
        });
    }
    ~LogCapture() {
        mw::Log::SetSink({});
        mw::Log::SetLevel(mw::LogLevel::Warning);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines that begin with `prefix`, in order.
    std::vector<std::string> Starting(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& line : all)
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }

    std::vector<std::string> errors;
    std::vector<std::string> all;
};

}  // namespace Vornhollow
