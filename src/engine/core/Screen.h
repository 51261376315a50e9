#pragma once

#include "engine/core/Math.h"

// The window the game draws into, as the host reports it: its size in pixels, how many pixels make one point, and the
// part of it that no notch or rounded corner covers (y down, in pixels).
namespace mw {

class Screen {
public:
    static int width() { return state().width; }
    static int height() { return state().height; }
    static float pixelRatio() { return state().pixelRatio; }
    static Rect safeArea() { return state().safeArea; }

    /// Called by the host whenever the window changes. An empty safe area means the whole window.
    static void Set(int width, int height, float pixelRatio = 1, Rect safeArea = {});

private:
    struct State {
        int width = 1080;
        int height = 1920;
        float pixelRatio = 1;
        Rect safeArea{{0, 0}, {1080, 1920}};
    };
    static State& state() {
        static State instance;
        return instance;
    }
};

inline void Screen::Set(int width, int height, float pixelRatio, Rect safeArea) {
    if (safeArea.Size().x <= 0 || safeArea.Size().y <= 0)
        safeArea = {{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    state() = {width, height, pixelRatio, safeArea};
}

}  // namespace mw
