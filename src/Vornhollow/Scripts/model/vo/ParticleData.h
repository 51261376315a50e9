#pragma once

#include "engine/core/Math.h"

namespace Vornhollow {

/// A request for a particle effect at a point of the city, as the quests make them.
struct ParticleData {
    static constexpr int RAIN = 1;
    static constexpr int DISAPPEAR = 2;
    static constexpr int PUFFFF = 3;
    static constexpr int CIRCLED_STARS = 4;
    static constexpr int SMOKE_EXPLOSION = 5;
    static constexpr int GAIN = 6;
    static constexpr int DEAD = 7;

    int type = 0;
    mw::Vec3 pos{0};
    /// Seconds of the growing and shrinking effects; the others last their own time.
    float duration = 0;
};

}  // namespace Vornhollow
