#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Math.h"

namespace Vornhollow {

/// A point as the save files write it: an object with the keys x, y and z.
struct Vector3Data {
    float x = 0;
    float y = 0;
    float z = 0;

    static Vector3Data From(mw::Vec3 v) { return {v.x, v.y, v.z}; }
    bool operator==(const Vector3Data&) const = default;
};
BOOST_DESCRIBE_STRUCT(Vector3Data, (), (x, y, z))

}  // namespace Vornhollow
