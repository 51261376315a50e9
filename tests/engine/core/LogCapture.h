#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// Collects the warnings and errors written while it lives, for tests that check what was reported.
namespace mw::testing {

class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

}  // namespace mw::testing
