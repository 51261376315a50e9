#include "host/web/FramePacer.h"

#include <algorithm>

namespace mw {
namespace {

// Animation callbacks jitter by a millisecond or two; without slack a 60 Hz display would skip to 20 frames.
constexpr double kSlackSeconds = 0.004;
constexpr double kGapSeconds = 0.25;

}  // namespace

bool FramePacer::Due(double nowSeconds, int framesPerSecond) {
    const double step = 1.0 / std::max(framesPerSecond, 1);
    if (!started_ || nowSeconds - next_ > kGapSeconds) {
        started_ = true;
        next_ = nowSeconds + step;
        return true;
    }
    if (nowSeconds + kSlackSeconds < next_) return false;
    next_ += step;
    return true;
}

}  // namespace mw
