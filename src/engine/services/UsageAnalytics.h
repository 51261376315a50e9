#pragma once

// The engine's own usage analytics switch: whether the engine may report how the app is used. It starts off; the game
// switches it on at start-up unless the player refused.
namespace mw {

class UsageAnalytics {
public:
    static bool enabled() { return state(); }
    static void SetEnabled(bool enabled) { state() = enabled; }

private:
    static bool& state() {
        static bool on = false;
        return on;
    }
};

}  // namespace mw
