#include "Vornhollow/Scripts/utils/TimeUtil.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"

namespace Vornhollow {
namespace {

// TODO(mw::Clock): ask the host's wall clock once the engine offers one.
std::int64_t SystemMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

TimeUtil::WallClock& Clock() {
    static TimeUtil::WallClock clock = SystemMs;
    return clock;
}

}  // namespace

void TimeUtil::SetClock(WallClock clock) { Clock() = clock ? std::move(clock) : WallClock(SystemMs); }

int TimeUtil::CurrentSec() { return static_cast<int>(CurrentMs() / 1000); }

std::int64_t TimeUtil::CurrentMs() { return Clock()(); }

int TimeUtil::HoursToSecs(float hours) { return mw::FloorToInt(hours * 60 * 60); }

int TimeUtil::SecondsElapsed(int t1) { return SecondsElapsed(CurrentSec(), t1); }

int TimeUtil::SecondsElapsed(int t1, int t2) {
    const std::int64_t difference = std::abs(std::int64_t{t1} - t2);
    return static_cast<int>(std::min<std::int64_t>(difference, std::numeric_limits<int>::max()));
}

}  // namespace Vornhollow
