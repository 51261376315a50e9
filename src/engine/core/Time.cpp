#include "engine/core/Time.h"

#include <algorithm>

namespace mw {

Time::State& Time::state() {
    static State instance;
    return instance;
}

void Time::BeginFrame(double realDelta, double unixNow) {
    auto& s = state();
    // A long stall (a debugger, a slow disk) must not make the game jump: one frame covers at most a third of a second.
    s.delta = static_cast<float>(std::clamp(realDelta, 0.0, 1.0 / 3));
    s.time += s.delta;
    s.realtime += std::max(realDelta, 0.0);
    s.unix = unixNow;
    ++s.frames;
}

void Time::Reset(double unixNow) { state() = State{.unix = unixNow}; }

}  // namespace mw
