#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace mw {

/// One anchor of a spline with the two handles that shape the curve on either side of it.
struct BezierPoint {
    Vec3 position;
    Vec3 handleIn;   // towards the previous anchor
    Vec3 handleOut;  // towards the next anchor

    bool operator==(const BezierPoint&) const = default;
};

/// A path of cubic Bezier segments through a list of anchors, open or closed into a loop. The parameter runs from
/// 0 at the first anchor to 1 at the last (or back at the first, for a loop), and every segment takes an equal share
/// of it whatever its length, so speed along the path is not uniform. Vehicles, aircraft and camera flights follow
/// these; `MoveAlong` turns a distance in metres into a step of the parameter.
class BezierSpline {
public:
    BezierSpline() = default;
    explicit BezierSpline(std::vector<BezierPoint> points, bool loop = false);

    int PointCount() const { return static_cast<int>(points_.size()); }
    const BezierPoint& Point(int index) const;
    const std::vector<BezierPoint>& Points() const { return points_; }
    void SetPoints(std::vector<BezierPoint> points) { points_ = std::move(points); }
    bool Loop() const { return loop_; }
    int SegmentCount() const;

    /// The point at parameter `t`. An open spline clamps `t` to 0..1; a loop wraps it. Throws on a spline without
    /// points.
    Vec3 GetPoint(float t) const;
    /// The derivative of the point by the parameter: its direction is the way ahead, its length the metres per unit
    /// of parameter. Zero on a spline of one point.
    Vec3 GetTangent(float t) const;
    /// Advances `t` by `distance` metres (backwards when negative) in `accuracy` steps, each of which measures the
    /// speed where it starts, and gives the point reached. `t` itself is not clamped or wrapped, so callers can see
    /// that it passed an end.
    Vec3 MoveAlong(float& t, float distance, int accuracy = 3) const;

private:
    struct Place {
        int segment;
        float local;
    };
    Place Locate(float t) const;
    const BezierPoint& Next(int segment) const;

    std::vector<BezierPoint> points_;
    bool loop_ = false;
};

}  // namespace mw
