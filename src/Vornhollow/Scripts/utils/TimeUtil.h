#pragma once

#include <chrono>
#include <cstdint>

namespace Vornhollow {

/// The clock of every stored time stamp (whole Unix seconds, UTC, as 32-bit ints), second constants, and the
/// start-up stamps that the start-up time report reads.
class TimeUtil {
public:
    static constexpr int SEC_01h = 3600;
    static constexpr int SEC_02h = 7200;
    static constexpr int SEC_06h = 21600;
    static constexpr int SEC_12h = 43200;
    static constexpr int SEC_24h = 86400;
    static constexpr int SEC_48h = 172800;
    static constexpr int SEC_07d = 604800;

    /// 1970-01-01 00:00:00 UTC, the origin of CurrentSec and CurrentMs.
    static constexpr std::chrono::sys_seconds EpochStart{};

    /// Seconds of real time since the app started, taken at these points of the start-up; 0 until then.
    static inline float PreloaderSceneStartTime = 0;
    static inline float MainSceneStartTime = 0;
    static inline float CityLoadBeginTime = 0;
    static inline float CityLoadEndTime = 0;

    /// Whole seconds and milliseconds since 1970-01-01 00:00:00 UTC by the host's wall clock, the fraction cut off.
    static int CurrentSec();
    static std::int64_t CurrentMs();
    /// The month of the device's local date, 1 to 12: the host's wall clock in the device's time zone.
    static int LocalMonth();

    static float SecsToMinutes(float secs) { return secs / 60; }
    static float SecsToHours(float secs) { return secs / 60 / 60; }
    static float SecsToDays(float secs) { return secs / 60 / 60 / 24; }
    static int HoursToSecs(float hours);
    static int SecondsElapsed(int t1);
    static int SecondsElapsed(int t1, int t2);
};

}  // namespace Vornhollow
