#pragma once

#include <array>

#include "engine/core/Math.h"

namespace mw {

/// The six planes of what a camera sees, taken from its view-projection matrix, for dropping what lies outside.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// False only when the box lies wholly outside one of the planes, so it may keep a box near a corner.
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;  // xyz the normal pointing inwards, w the offset
};

}  // namespace mw
