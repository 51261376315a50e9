#pragma once

// Turns the browser's animation callbacks, which come at the display's rate, into the game's frame rate (30 a
// second, Time::targetFrameRate): a frame is due once its share of a second has passed on a fixed schedule, so the
// rate holds on average at 60, 75, 120 or 144 Hz alike. After a long gap (a stalled tab, a debugger) the schedule
// restarts instead of running the missed frames at once.
namespace mw {

class FramePacer {
public:
    /// Whether a frame should run at `nowSeconds`; moves the schedule on when it should.
    bool Due(double nowSeconds, int framesPerSecond = 30);
    /// Forgets the schedule, so that the next call starts a new one (after a pause).
    void Restart() { started_ = false; }

private:
    bool started_ = false;
    double next_ = 0;
};

}  // namespace mw
