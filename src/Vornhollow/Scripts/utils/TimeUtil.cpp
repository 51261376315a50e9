/*
 * Derives second, millisecond and month values from the engine's wall clock, and measures the gap
 * between stamps without int overflow.
 */
#include "Vornhollow/Scripts/utils/TimeUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Rounding.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace Vornhollow {

// Stamps are 32-bit Unix seconds throughout the saves; the host's clock is held inside that range.
int TimeUtil::CurrentSec() { return mw::TruncToInt<int>(mw::Time::UnixNow()); }

std::int64_t TimeUtil::CurrentMs() { return mw::TruncToInt<std::int64_t>(mw::Time::UnixNow() * 1000); }

// Shifts the UTC time by the zone offset before taking the date, so 31 January 23:30 UTC at +3600
// seconds gives 2. Without a device service the offset is 0 and the month is that of UTC.
int TimeUtil::LocalMonth() {
    auto& device = mw::Services::Get().device;
    const int offset = device ? device->TimeZoneOffsetSeconds() : 0;
    const std::chrono::sys_seconds local{std::chrono::seconds(CurrentMs() / 1000 + offset)};
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(local)};
    return static_cast<int>(static_cast<unsigned>(date.month()));
}

int TimeUtil::HoursToSecs(float hours) { return mw::FloorToInt(hours * 60 * 60); }

int TimeUtil::SecondsElapsed(int t1) { return SecondsElapsed(CurrentSec(), t1); }

// The gap is absolute, so the argument order does not matter and a future stamp also gives a
// positive result.
int TimeUtil::SecondsElapsed(int t1, int t2) {
    const std::int64_t difference = std::abs(std::int64_t{t1} - t2);
    return static_cast<int>(std::min<std::int64_t>(difference, std::numeric_limits<int>::max()));
}

}  // namespace Vornhollow
