/*
 * Setters store local values and mark the subtree dirty; LocalToWorld rebuilds a matrix on demand,
 * cleaning the ancestors on the way. World setters convert into the parent's space and go through
 * the local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace mw {
namespace {

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // Applied right to left: scale, then rotation, then translation.
    return glm::translate(Mat4(1), position) * glm::mat4_cast(rotation) * glm::scale(Mat4(1), scale);
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
    position_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    // Repeated Rotate calls would otherwise let rounding errors build up in the length.
    rotation_ = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    Invalidate();
}

void Transform::Invalidate() {
    // A dirty transform has dirty descendants, and its version moved since anyone last read its matrix.
    if (dirty_) return;
    dirty_ = true;
    ++version_;
    for (const auto& child : owner_->children()) child->transform().Invalidate();
}

const Mat4& Transform::LocalToWorld() const {
    if (!dirty_) return world_;
    const Mat4 local = Compose(position_, rotation_, scale_);
    const Transform* p = parent();
    // Reading the parent cleans it first, so a clean transform never has a dirty ancestor;
    // Invalidate's early return depends on that.
    world_ = p ? p->LocalToWorld() * local : local;
    dirty_ = false;
    return world_;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    // Composed from quaternions, not taken from the matrix, which also contains scale.
    return p ? p->rotation() * rotation_ : rotation_;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * scale_ : scale_;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* p = parent();
    SetLocalRotation(p ? glm::inverse(p->rotation()) * rotation : rotation);
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) { SetRotation(LookRotation(worldPoint - position(), up)); }

}  // namespace mw
