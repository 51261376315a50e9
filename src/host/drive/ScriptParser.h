#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/drive/ScriptStep.h"

// Reads a whole play script before anything runs, so that a typo on the last line costs no run: one step a line,
// the step's name and then its argument, blank lines and lines that start with '#' ignored.
namespace mw {

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    /// The first bad line; the steps are then incomplete.
    std::optional<ScriptError> error;
};

class ScriptParser {
public:
    static ParsedScript Parse(std::string_view text);
    /// Every step with an example of its argument, for the help text.
    static std::string Usage();
};

}  // namespace mw
