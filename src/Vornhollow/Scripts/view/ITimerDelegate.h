#pragma once

// A countdown that the alert popup polls once per game tick: a building under construction, a service incident.
namespace Vornhollow {

class ITimerDelegate {
public:
    virtual ~ITimerDelegate() = default;
    /// The seconds (game ticks) left; 0 or less once the countdown has ended.
    virtual int GetSeconds() = 0;
};

}  // namespace Vornhollow
