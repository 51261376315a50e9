/*
 * Adds time away to the scripted start plus simulated time, or to the system clock.
 */
#include "host/drive/DriveClock.h"

#include <chrono>

namespace mw {

double DriveClock::unixNow() const {
    if (start_) return *start_ + simulated_ + away_;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count() + away_;
}

}  // namespace mw
