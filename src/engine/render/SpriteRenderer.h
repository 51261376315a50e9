#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Registry.h"
#include "engine/scene/Component.h"

namespace mw {

/// A picture in the world, centred on its object: facing the camera, or lying in the object's x-z plane. Sprites
/// draw after solids, by sorting layer, then order, then from far to near.
class SpriteRenderer : public Component {
public:
    ~SpriteRenderer() override;

    /// A picture below the content folder ("sprites/marker.png"); empty draws a soft white dot.
    std::string sprite;
    Color color;
    /// In metres, before the object's scale.
    Vec2 size{1, 1};
    SpriteFacing facing = SpriteFacing::Camera;
    /// Drawn over the solids in front of it, as a sign that must never hide behind a roof.
    bool overSolids = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// The part of the picture shown: u0, v0, u1, v1 with v from the top.
    Vec4 uv{0, 0, 1, 1};

    /// Adds what this sprite draws; false when its picture failed to load.
    bool Describe(SpriteDraw& draw) const;

    std::string_view TypeName() const override { return "SpriteRenderer"; }

    RegistrySlot slot;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Component),
                         (sprite, color, size, facing, overSolids, sortingLayer, sortingOrder, uv), (), ())
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mw
