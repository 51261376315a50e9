#include "engine/paths/BezierSplineComponent.h"

#include "engine/scene/Transform.h"

namespace mw {

void BezierSplineComponent::SetLocalSpline(BezierSpline spline) {
    local_ = std::move(spline);
    worldFrom_ = Mat4(0);  // no transform is all zeros, so the world copy is made again
}

const BezierSpline& BezierSplineComponent::World() const {
    const Mat4& toWorld = transform().LocalToWorld();
    if (toWorld == worldFrom_) return world_;
    std::vector<BezierPoint> points = local_.Points();
    const auto move = [&](Vec3 p) { return Vec3(toWorld * Vec4(p, 1)); };
    for (BezierPoint& point : points) point = {move(point.position), move(point.handleIn), move(point.handleOut)};
    world_ = BezierSpline(std::move(points), local_.Loop());
    worldFrom_ = toWorld;
    return world_;
}

Vec3 BezierSplineComponent::PointPosition(int index) const { return World().Point(index).position; }

Vec3 BezierSplineComponent::GetPoint(float t) const { return World().GetPoint(t); }

Vec3 BezierSplineComponent::GetTangent(float t) const { return World().GetTangent(t); }

Vec3 BezierSplineComponent::MoveAlong(float& t, float distance, int accuracy) const {
    return World().MoveAlong(t, distance, accuracy);
}

}  // namespace mw
