#pragma once

#include <cmath>

#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/Engine.h"

// Game time as the main scene's root steps it: frames of 1/30 s, each the engine's frame and then the timer sequences.
namespace Vornhollow::test {

inline constexpr int kFramesPerSecond = 30;

/// How many frames make `seconds`, to the nearest.
inline int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

inline void Frames(int count = 1, double unixNow = 0) {
    for (int i = 0; i < count; ++i) {
        mw::Engine::Frame(1.0 / kFramesPerSecond, unixNow, 0, 0);
        TSequence::Update();
    }
}

inline void Seconds(float seconds) { Frames(FramesIn(seconds)); }

}  // namespace Vornhollow::test
