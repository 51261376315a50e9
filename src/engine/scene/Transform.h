#pragma once

#include "engine/core/Math.h"

// Where a scene object is: position, rotation and scale relative to its parent. World values are kept up to date
// lazily, so moving a root with a thousand children costs one flag per child, and reading a world matrix costs a
// multiply only after something moved.
namespace mw {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return position_; }
    Quat localRotation() const { return rotation_; }
    Vec3 localScale() const { return scale_; }
    Vec3 localEulerAngles() const { return ToEuler(rotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(LocalToWorld()[3]); }
    Quat rotation() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    void Rotate(Vec3 localDegrees) { SetLocalRotation(rotation_ * FromEuler(localDegrees)); }
    void LookAt(Vec3 worldPoint, Vec3 up = kUp);

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }

    /// Counts every change of the world matrix; renderers use it to skip objects that did not move.
    unsigned version() const { return version_; }

    /// Marks this transform and everything below it as moved.
    void Invalidate();

private:
    GameObject* owner_;
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    mutable Mat4 world_{1};
    mutable bool dirty_ = true;
    unsigned version_ = 0;
};

}  // namespace mw
