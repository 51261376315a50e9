/*
 * Turns a caught exception into text, counts and logs it, then tells the one listener, if set.
 * Count and listener share one object created at first use.
 */
#include "engine/core/Failure.h"

#include <string>

#include "engine/core/Log.h"

namespace mw {
namespace {

struct State {
    int count = 0;
    Failure::Listener listener;
};

State& state() {
    static State instance;
    return instance;
}

// `error` must not be null: rethrowing it is how its type and message are reached.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void Failure::Report(std::string_view where, std::exception_ptr error) {
    const std::string what = Describe(error);
    // Counted first, so that a listener calling Count() sees this failure included.
    ++state().count;
    Log::Error("{} failed: {}", where, what);
    if (state().listener) state().listener(where, what);
}

int Failure::Count() { return state().count; }
void Failure::SetListener(Listener listener) { state().listener = std::move(listener); }
void Failure::ResetCount() { state().count = 0; }

}  // namespace mw
