#pragma once

#include <cstdint>

// The clocks of the running game. The host supplies real time and the wall clock; the engine advances the rest once
// per frame. Under the script host all of them follow simulated time.
namespace mw {

class Time {
public:
    /// Seconds of game time that the current frame covers.
    static float deltaTime() { return state().delta; }
    /// Game time since start-up.
    static double time() { return state().time; }
    /// Real seconds since start-up, paused or not.
    static double realtimeSinceStartup() { return state().realtime; }
    /// Seconds since 1970 by the wall clock.
    static double UnixNow() { return state().unix; }
    static std::int64_t frameCount() { return state().frames; }
    /// The frame rate the host aims at; some motion is per frame, so it is 30 everywhere.
    static int targetFrameRate() { return state().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }

    /// Called by the engine at the start of each frame.
    static void BeginFrame(double realDelta, double unixNow);
    /// The wall clock outside a frame, as the host tells it at a pause or resume.
    static void SetWallClock(double unixNow) { state().unix = unixNow; }
    /// Puts every clock back to the start, for tests.
    static void Reset(double unixNow = 0);

private:
    struct State {
        float delta = 0;
        double time = 0;
        double realtime = 0;
        double unix = 0;
        std::int64_t frames = 0;
        int targetFrameRate = 30;
    };
    static State& state();
};

}  // namespace mw
