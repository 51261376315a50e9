/*
 * Turns angles and directions into rotations and back, narrows floating point to integers, and
 * tests and moves boxes. The matrix entries that ToEuler picks hold only for the y, x, z product
 * in FromEuler, so the two must change together. The integer conversions round first and leave
 * range and NaN to Saturate, since casting an out-of-range value is undefined.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <limits>

namespace mw {
namespace {

template <class Int>
Int Saturate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    // For int64 the maximum becomes 2^63 as a double, one too many, so `>=` keeps 2^63 itself away
    // from the cast.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    if (axis == Vec3(0)) return Quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float pitch = std::asin(glm::clamp(-m[2].y, -1.0f, 1.0f));
    const bool vertical = std::abs(m[2].y) > 0.99999f;
    // Looking straight up or down, yaw and roll turn about the same line, so roll becomes 0 and
    // yaw takes the whole turn.
    const float yaw = vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = vertical ? 0.0f : std::atan2(m[0].y, m[1].y);
    return glm::mod(glm::degrees(Vec3(pitch, yaw, roll)) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (forward == Vec3(0)) return Quat(1, 0, 0, 0);
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    const Vec3 x = glm::dot(side, side) > 1e-12f ? glm::normalize(side) : kRight;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

int TruncateToInt(float value) { return Saturate<int>(value); }
int RoundToInt(float value) { return Saturate<int>(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturate<int>(std::floor(value)); }
int CeilToInt(float value) { return Saturate<int>(std::ceil(value)); }
std::int64_t TruncateToInt64(double value) { return Saturate<std::int64_t>(value); }

bool Bounds::Contains(Vec3 point) const { return Intersects({point, point}); }

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    // Absolute columns add up each axis's reach: half size (1, 2, 3) turned 90 degrees about z
    // becomes (2, 1, 3).
    const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    const Vec3 half = spread * (Size() * 0.5f);
    return {center - half, center + half};
}

}  // namespace mw
