#pragma once

#include "engine/nav/NavBuilder.h"

namespace mw {

// A U of pavement 4 m wide: two 40 m arms along z joined at their south end, with an island 20 m east of it. The
// arms' north ends are 10 m apart in a straight line, 70 m apart on foot.
inline const Bytes& UFixture() {
    static const Bytes graph = NavBuilder::Build({
        {{0, 0, 20}, 2, 20, 0},   // west arm, x -2..2, z 0..40
        {{10, 0, 20}, 2, 20, 0},  // east arm, x 8..12
        {{5, 0, 2}, 7, 2, 0},     // the bottom of the U
        {{40, 0, 20}, 3, 3, 0},   // the island
    });
    return graph;
}

}  // namespace mw
