/*
 * Works by projecting view rays onto a level plane at groundHeight: panning, zooming and centring
 * all compare ground points and shift the transform by the difference. Drag and Zoom cancel a
 * glide, while Update runs either the glide or the inertia of the last drag, not both in one
 * frame. ApplyBounds follows the pans and zooms and also kills the speed into an edge; glides
 * clamp their target instead.
 */
#include "engine/scene/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace mw {

MW_REGISTER_COMPONENT(TouchCamera);

namespace {

// Where a ray meets the level ground, if it does so in front of its origin.
bool IntersectGround(const Ray& ray, float height, Vec3& point) {
    // A nearly level ray would divide by almost zero. Otherwise, from height 100 over ground 0
    // with direction y of -0.5, the distance is 200.
    if (std::abs(ray.direction.y) < 1e-6f) return false;
    const float distance = (height - ray.origin.y) / ray.direction.y;
    if (distance < 0) return false;
    point = ray.At(distance);
    return true;
}

}  // namespace

Camera* TouchCamera::view() const { return gameObject().GetComponent<Camera>(); }

std::optional<Vec3> TouchCamera::GroundPoint(Vec2 screenPoint) const {
    const Camera* camera = view();
    if (!camera) return std::nullopt;
    Vec3 point;
    if (!IntersectGround(camera->ScreenPointToRay(screenPoint), groundHeight, point)) return std::nullopt;
    return point;
}

Vec3 TouchCamera::CentreOfView() const {
    const Ray ray{transform().position(), transform().forward()};
    Vec3 point;
    if (IntersectGround(ray, groundHeight, point)) return point;
    // A view at or above the horizon has no centre on the ground, so the spot straight below the
    // camera stands in.
    return {ray.origin.x, groundHeight, ray.origin.z};
}

float TouchCamera::zoom() const { return transform().position().y - groundHeight; }

void TouchCamera::SetZoom(float value) {
    const float target = std::clamp(value, zoomMin, zoomMax);
    const Vec3 forward = transform().forward();
    // Looking level or upward there is no usable slide along the view, so only the height changes.
    if (forward.y > -1e-3f) {
        Vec3 p = transform().position();
        p.y = groundHeight + target;
        transform().SetPosition(p);
        return ApplyBounds();
    }
    // Slide along the line of sight, so what is in the middle of the view stays there.
    const float along = (zoom() - target) / -forward.y;
    transform().SetPosition(transform().position() + forward * along);
    ApplyBounds();
}

void TouchCamera::SetBounds(Vec2 min, Vec2 max) {
    // Sorting the corners lets callers pass them in either order; std::clamp needs min no greater
    // than max.
    boundsMin = glm::min(min, max);
    boundsMax = glm::max(min, max);
    ApplyBounds();
}

void TouchCamera::ApplyBounds() {
    Vec3 p = transform().position();
    // The y of the 2D bounds limits the world z.
    const Vec3 clamped{std::clamp(p.x, boundsMin.x, boundsMax.x), p.y, std::clamp(p.z, boundsMin.y, boundsMax.y)};
    if (clamped == p) return;
    transform().SetPosition(clamped);
    // Running into an edge stops the flick along that axis.
    if (clamped.x != p.x) velocity_.x = 0;
    if (clamped.z != p.z) velocity_.z = 0;
}

void TouchCamera::MoveBy(Vec3 offset) {
    offset.y = 0;
    transform().SetPosition(transform().position() + offset);
    ApplyBounds();
}

Vec3 TouchCamera::PlaceFor(Vec3 point) const {
    const Vec3 centre = CentreOfView();
    // Shifting by the ground offset keeps height and angle. Near an edge the clamp wins, and the
    // point ends up off centre.
    Vec3 to = transform().position() + Vec3(point.x - centre.x, 0, point.z - centre.z);
    to.x = std::clamp(to.x, boundsMin.x, boundsMax.x);
    to.z = std::clamp(to.z, boundsMin.y, boundsMax.y);
    return to;
}

void TouchCamera::FocusOn(Vec3 point) {
    // Otherwise an old flick would resume once the glide ends.
    velocity_ = Vec3(0);
    focus_ = Focus{transform().position(), PlaceFor(point)};
}

void TouchCamera::CenterOn(Vec3 point) {
    StopMotion();
    transform().SetPosition(PlaceFor(point));
}

void TouchCamera::Drag(Vec2 from, Vec2 to) {
    if (!enabled()) return;
    focus_.reset();
    dragging_ = true;
    // Both points are taken before the camera moves; after MoveBy the same pixel would meet other
    // ground.
    const auto a = GroundPoint(from);
    const auto b = GroundPoint(to);
    if (!a || !b) return;
    const Vec3 offset = *a - *b;  // the ground under the finger follows the finger
    MoveBy(offset);
    const float dt = std::max(Time::deltaTime(), 1e-4f);
    velocity_ = offset / dt;
}

void TouchCamera::HoldStill() {
    dragging_ = true;
    velocity_ = Vec3(0);
}

void TouchCamera::Release() { dragging_ = false; }

void TouchCamera::Zoom(float factor, Vec2 around) {
    if (!enabled() || factor <= 0) return;
    focus_.reset();
    const auto before = GroundPoint(around);
    // A factor of 2 halves the height, before the limits apply.
    SetZoom(zoom() / factor);
    const auto after = GroundPoint(around);
    if (before && after) MoveBy(*before - *after);  // the point under the cursor stays under it
}

void TouchCamera::StopMotion() {
    velocity_ = Vec3(0);
    focus_.reset();
}

void TouchCamera::Update() {
    const float dt = Time::deltaTime();
    if (focus_) {
        focus_->elapsed += dt;
        const float t = std::clamp(focus_->elapsed / std::max(focusSeconds, 1e-3f), 0.0f, 1.0f);
        const float eased = t * t * (3 - 2 * t);
        Vec3 p = glm::mix(focus_->from, focus_->to, eased);
        // The glide leaves the height alone, so a SetZoom during it is kept.
        p.y = transform().position().y;
        transform().SetPosition(p);
        if (t >= 1) focus_.reset();
        return;
    }
    if (dragging_ || glm::length(velocity_) < 0.01f) return;
    MoveBy(velocity_ * dt);
    // Exponential decay makes the slowdown independent of frame length: with damping 5, 0.2
    // seconds leave about 37% of the speed.
    velocity_ *= std::exp(-damping * dt);
}

}  // namespace mw
