/*
 * Keeps enabled cameras in RenderWorld's registry and does the mathematics between world, viewport
 * and screen. Points go out through ViewMatrix and ProjectionMatrix to the viewport, then through
 * rect to pixels; rays come back by the inverse steps in reverse order. The two directions must
 * change together, or picking would no longer match what is drawn.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace mw {

MW_REGISTER_COMPONENT(Camera);

// The registry holds plain pointers, so a camera must leave it before its memory goes.
Camera::~Camera() { RenderWorld::cameras().Remove(*this); }

void Camera::OnEnable() { RenderWorld::cameras().Add(*this); }
void Camera::OnDisable() { RenderWorld::cameras().Remove(*this); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : RenderWorld::cameras().items()) {
        // A tagged camera wins at once, even one with a target texture; the fallback is the first
        // without one. With neither, the result is null.
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (first == nullptr && !camera->targetTexture) first = camera;
    }
    return first;
}

void Camera::Render() { RenderWorld::RenderCamera(*this); }

std::shared_ptr<RenderTexture> Camera::OpenPicture(int pixels) {
    // Set before enabling, so that the camera is never enabled without its picture and taken for
    // one that draws into the window; ClosePicture goes the other way round for the same reason.
    targetTexture = std::make_shared<RenderTexture>(pixels, pixels, 1);
    SetEnabled(true);
    return targetTexture;
}

void Camera::ClosePicture() {
    SetEnabled(false);
    targetTexture.reset();
}

Vec2 Camera::targetSize() const {
    if (targetTexture) return {float(targetTexture->width()), float(targetTexture->height())};
    return {float(Screen::width()), float(Screen::height())};
}

Vec2 Camera::pixelSize() const { return targetSize() * rect.Size(); }

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.y > 0 ? size.x / size.y : 1;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& place = transform();
    // Built from position and rotation alone, so the object's scale does not distort the view.
    return glm::inverse(glm::translate(Mat4(1), place.position()) * glm::mat4_cast(place.rotation()));
}

Mat4 Camera::ProjectionFor(float aspect) const {
    const float nearPlane = std::max(nearClipPlane, 0.001f);
    // Keeps far beyond near, as the projection divides by their difference: near 0.3 with far 0
    // gives a far plane of about 0.3003.
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.1f, 179.0f)), aspect, nearPlane, farPlane);
}

CameraView Camera::View(Vec2 targetPixels) const {
    const Vec2 size = targetPixels * rect.Size();
    CameraView view;
    view.view = ViewMatrix();
    // The aspect is that of the part drawn into: a rect of half the width on an 800 x 600 target
    // gives 400 / 600, about 0.67.
    view.projection = ProjectionFor(size.y > 0 ? size.x / size.y : 1);
    view.viewport = rect;
    view.clear = clearFlags;
    view.clearColor = backgroundColor;
    view.skyColor = skyColor;
    view.cullingMask = cullingMask;
    return view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 seen = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    // Behind the camera w turns negative; dividing by its size keeps x and y on the right side.
    const float w = std::abs(clip.w) > 1e-6f ? std::abs(clip.w) : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    const Vec2 size = targetSize();
    const Vec2 x = rect.min + Vec2(viewport) * rect.Size();
    // Viewport y counts up and pixels count down: with a full rect and a height of 800, y 0.25
    // becomes pixel 600.
    return {x.x * size.x, (1 - x.y) * size.y, viewport.z};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const Vec2 ndc = point * 2.0f - 1.0f;
    // Depths -1 and 1 are the near and far planes under the _NO projection; the ray starts on the
    // near plane, not at the camera's position.
    const Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    const Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    const Vec3 from = Vec3(nearPoint) / nearPoint.w;
    const Vec3 to = Vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec2 size = targetSize();
    const Vec2 onTarget(pixel.x / size.x, 1 - pixel.y / size.y);
    const Vec2 span = rect.Size();
    // Undoes the rect step of WorldToScreenPoint; a rect without width or height divides by 1
    // instead of 0.
    const Vec2 point((onTarget - rect.min) / Vec2(span.x > 0 ? span.x : 1, span.y > 0 ? span.y : 1));
    return ViewportPointToRay(point);
}

}  // namespace mw
