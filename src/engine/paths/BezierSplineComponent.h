#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/paths/BezierSpline.h"
#include "engine/scene/Component.h"

namespace mw {

/// A spline placed in the scene: its points are in the space of the object that carries it, and every query answers
/// in world space, so moving, turning or scaling the object moves the path with it. Lanes, flight paths and camera
/// flights are these.
///
///     <Object name="Lane_Tram" with="BezierSplineComponent" loop="true"
///             points="0 0 0, 0 0 -4, 0 0 4,  20 0 10, 16 0 10, 24 0 10"/>
class BezierSplineComponent : public Component {
public:
    /// Three points for each anchor: the anchor, then its handle towards the previous anchor, then the one towards
    /// the next. With `loop`, read when the component wakes; code sets both through SetLocalSpline.
    std::vector<Vec3> points;
    bool loop = false;

    std::string_view TypeName() const override { return "BezierSplineComponent"; }

    /// The spline in the object's own space.
    const BezierSpline& localSpline() const { return local_; }
    void SetLocalSpline(BezierSpline spline);

    int PointCount() const { return local_.PointCount(); }
    /// The spline in world space, as the object stands now. A Bezier curve moved by an affine map is the curve of
    /// the moved points, so the world copy is exact; it is made again only when the object has moved.
    const BezierSpline& World() const;
    /// A point's anchor in world space.
    Vec3 PointPosition(int index) const;
    Vec3 GetPoint(float t) const;
    Vec3 GetTangent(float t) const;
    /// Moves `t` by `distance` metres of the world; see BezierSpline::MoveAlong.
    Vec3 MoveAlong(float& t, float distance, int accuracy = 3) const;

    BOOST_DESCRIBE_CLASS(BezierSplineComponent, (Component), (points, loop), (), ())

protected:
    /// Throws when `points` does not come in threes.
    void Awake() override;

private:
    BezierSpline local_;
    mutable BezierSpline world_;
    mutable Mat4 worldFrom_{0};
};

}  // namespace mw
