/*
 * Evaluates a chain of cubic curves and walks along it by distance. `Locate` turns the spline's
 * parameter into a segment and a place within it, from which the point and the tangent are
 * computed with that segment's two anchors and the handles between them. `MoveAlong` builds on
 * both. Nothing is cached, so new points count from the next call on.
 */
#include "engine/paths/BezierSpline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace mw {
namespace {

// The four weights add up to 1; at `u` = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec3 Cubic(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    const float v = 1 - u;
    return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

Vec3 CubicDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    const float v = 1 - u;
    return 3 * v * v * (p1 - p0) + 6 * v * u * (p2 - p1) + 3 * u * u * (p3 - p2);
}

}  // namespace

BezierSpline::BezierSpline(std::vector<BezierPoint> points, bool loop) : points_(std::move(points)), loop_(loop) {}

const BezierPoint& BezierSpline::Point(int index) const {
    if (index < 0 || index >= PointCount()) {
        throw std::out_of_range(fmt::format("BezierSpline has no point {} of {}", index, PointCount()));
    }
    return points_[static_cast<std::size_t>(index)];
}

int BezierSpline::SegmentCount() const {
    if (points_.size() < 2) return 0;
    // A loop has one more segment, from the last anchor back to the first: four anchors make 3
    // segments open, 4 looped.
    return loop_ ? PointCount() : PointCount() - 1;
}

const BezierPoint& BezierSpline::Next(int segment) const {
    return points_[static_cast<std::size_t>((segment + 1) % PointCount())];
}

// Needs at least one segment, which callers check first. With 3 segments, `t` = 0.5 scales to 1.5:
// segment 1, local 0.5. On a loop, -0.25 wraps to 0.75 first.
BezierSpline::Place BezierSpline::Locate(float t) const {
    const int count = SegmentCount();
    t = loop_ ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    const float scaled = t * static_cast<float>(count);
    // At `t` = 1 on an open spline the scaled value equals `count`; the limit gives the end of the
    // last segment instead of one past it.
    const int segment = std::min(static_cast<int>(scaled), count - 1);
    return {segment, scaled - static_cast<float>(segment)};
}

Vec3 BezierSpline::GetPoint(float t) const {
    if (points_.empty()) throw std::logic_error("BezierSpline has no points");
    if (SegmentCount() == 0) return points_.front().position;
    const auto [segment, u] = Locate(t);
    const BezierPoint& a = points_[static_cast<std::size_t>(segment)];
    const BezierPoint& b = Next(segment);
    return Cubic(a.position, a.handleOut, b.handleIn, b.position, u);
}

Vec3 BezierSpline::GetTangent(float t) const {
    if (points_.empty()) throw std::logic_error("BezierSpline has no points");
    if (SegmentCount() == 0) return Vec3(0);
    const auto [segment, u] = Locate(t);
    const BezierPoint& a = points_[static_cast<std::size_t>(segment)];
    const BezierPoint& b = Next(segment);
    // `u` runs through 0..1 in just 1/count of the parameter's range, so the derivative by `t` is
    // count times that by `u`.
    return CubicDerivative(a.position, a.handleOut, b.handleIn, b.position, u) * static_cast<float>(SegmentCount());
}

Vec3 BezierSpline::MoveAlong(float& t, float distance, int accuracy) const {
    if (points_.empty()) throw std::logic_error("BezierSpline has no points");
    if (accuracy < 1) throw std::invalid_argument(fmt::format("BezierSpline accuracy {} is below 1", accuracy));
    // Carries the sign of `distance`. At a steady speed of 10, a distance of 3 in 3 steps adds 0.1
    // to `t` each time.
    const float step = distance / static_cast<float>(accuracy);
    for (int i = 0; i < accuracy; ++i) {
        float speed = glm::length(GetTangent(t));
        if (speed < 1e-4f) {
            // A handle lying on its anchor stops the curve's derivative there; a short chord still shows the way.
            const float probe = 1e-3f / static_cast<float>(std::max(SegmentCount(), 1));
            speed = glm::length(GetPoint(t + std::copysign(probe, step)) - GetPoint(t)) / probe;
        }
        // Still no movement, as on a single point or when the probe is clamped at an open end:
        // stop here rather than divide by almost zero. `t` keeps what was gained so far.
        if (speed < 1e-6f) break;
        t += step / speed;
    }
    return GetPoint(t);
}

}  // namespace mw
