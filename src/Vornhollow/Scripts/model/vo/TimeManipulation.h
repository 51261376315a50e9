#pragma once

namespace Vornhollow {

/// What the last comparison of the device clock with the server clock found.
enum class TimeManipulation { UNKNOWN = 0, NONE = 1, PRESENT = 2 };

}  // namespace Vornhollow
