#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A box that ray casts can hit, in the object's own space. Only enabled colliders on active objects are hit.
namespace mw {

class BoxCollider : public Component {
public:
    Vec3 center{0};
    Vec3 size{1};

    std::string_view TypeName() const override { return "BoxCollider"; }
    /// The box around the collider in world space.
    Bounds bounds() const;
    /// Distance along the ray to the box, if the ray meets it within `maxDistance`.
    bool Intersect(const Ray& ray, float maxDistance, float& distance) const;

    BOOST_DESCRIBE_CLASS(BoxCollider, (Component), (center, size), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mw
