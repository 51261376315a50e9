/*
 * Checks the points laid out in the scene, turns them into a spline in the object's own space and
 * answers queries in world space. The queries go through World, which keeps a world copy beside
 * the matrix it was made with. Whatever replaces local_ must also reset worldFrom_, or World would
 * go on answering with the old path.
 */
#include "engine/paths/BezierSplineComponent.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace mw {

MW_REGISTER_COMPONENT(BezierSplineComponent);

void BezierSplineComponent::Awake() {
    // Six points make two anchors; seven throw here, since the loop below reads three at a time
    // and would run past the end.
    if (points.size() % 3 != 0) {
        throw std::invalid_argument(
            fmt::format("BezierSplineComponent on {}: {} points are no whole anchors with two handles each",
                        gameObject().name(), points.size()));
    }
    std::vector<BezierPoint> anchors;
    for (std::size_t i = 0; i < points.size(); i += 3) anchors.push_back({points[i], points[i + 1], points[i + 2]});
    local_ = BezierSpline(std::move(anchors), loop);
    worldFrom_ = Mat4(0);  // no transform is all zeros, so the world copy is made again
}

void BezierSplineComponent::SetLocalSpline(BezierSpline spline) {
    local_ = std::move(spline);
    loop = local_.Loop();
    points.clear();
    // Written back in the order Awake reads, so that the public fields and local_ hold the same
    // spline.
    for (const BezierPoint& p : local_.Points()) points.insert(points.end(), {p.position, p.handleIn, p.handleOut});
    worldFrom_ = Mat4(0);
}

const BezierSpline& BezierSplineComponent::World() const {
    const Mat4& toWorld = transform().LocalToWorld();
    // The returned reference is to a shared copy: a call after the object has moved overwrites the
    // spline behind it.
    if (toWorld == worldFrom_) return world_;
    std::vector<BezierPoint> moved = local_.Points();
    const auto move = [&](Vec3 p) { return Vec3(toWorld * Vec4(p, 1)); };
    for (BezierPoint& point : moved) point = {move(point.position), move(point.handleIn), move(point.handleOut)};
    world_ = BezierSpline(std::move(moved), local_.Loop());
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
