#pragma once

#include <exception>
#include <functional>
#include <string_view>

// A failure ends only the engine callback it happened in: it is logged, counted, and the loop goes on. Scripted runs
// fail on any failure that the script did not expect.
namespace mw {

class Failure {
public:
    using Listener = std::function<void(std::string_view where, std::string_view what)>;

    /// Logs `error` as a failure of `where` and counts it.
    static void Report(std::string_view where, std::exception_ptr error);
    static int Count();
    static void SetListener(Listener listener);
    static void ResetCount();
};

}  // namespace mw
