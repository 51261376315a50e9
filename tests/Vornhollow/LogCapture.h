#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Vornhollow {

/// Collects the error lines written while it lives, so that a test can check what was reported.
class LogCapture {
public:
    LogCapture() {
        mw::Log::SetSink([this](mw::LogLevel level, std::string_view line) {
            if (level == mw::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() { mw::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
};

}  // namespace Vornhollow
