#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Plan.h"

namespace cities {

/// A plan that cannot be read or breaks a rule; the text names the file, the object and the rule on one line.
class PlanError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the text of a city plan: one statement a line, words separated by blanks, `#` starts a comment.
class PlanReader {
public:
    /// `file` names the plan in messages.
    static Plan Read(std::string_view text, std::string file);
    static Plan ReadFile(const std::string& path);
};

}  // namespace cities
