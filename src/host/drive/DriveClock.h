#pragma once

#include <optional>

// The clocks of a scripted run. Frames are exactly a thirtieth of a second apart however fast they run. The wall
// clock is either the real one or, when the run gives a start, that start plus the simulated time; time spent away
// is added to it either way, since a script never sleeps.
namespace mw {

class DriveClock {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;

    explicit DriveClock(std::optional<double> start) : start_(start) {}

    /// Moves on by one frame.
    void Tick() { simulated_ += kFrameSeconds; }
    /// Lets wall time pass with no frames, as while the app is in the background.
    void Pass(double seconds) { away_ += seconds; }
    double unixNow() const;

private:
    std::optional<double> start_;
    double simulated_ = 0;
    double away_ = 0;
};

}  // namespace mw
