#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Registry.h"
#include "engine/scene/Component.h"

namespace mw {

class Mesh;
struct MeshDraw;

/// Draws a mesh at its object's place while enabled and active. `mesh` is a path that MeshCache knows
/// ("props/Lamp"); changing it loads the new one at the next frame.
class MeshRenderer : public Component {
public:
    ~MeshRenderer() override;

    std::string mesh;
    /// Multiplies the mesh's colours; alpha below 1 draws it see-through.
    Color color;
    bool castShadows = true;
    /// From 0 to 1, how far the colour turns towards the light's ramp, as land not yet bought does.
    float rampBlend = 0;

    /// Draws a mesh made in code in place of `mesh`.
    void SetMesh(std::shared_ptr<const Mesh> shared);
    /// The mesh drawn now, loading it first if `mesh` changed; nullptr when none is set.
    const Mesh* sharedMesh();
    /// The box around the drawn mesh in world space; an empty box at the object's place when there is none.
    Bounds bounds();
    /// What the renderer hands to drawing this frame; false when it has nothing to draw.
    bool Describe(MeshDraw& draw);

    std::string_view TypeName() const override { return "MeshRenderer"; }

    RegistrySlot slot;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (Component), (mesh, color, castShadows, rampBlend), (), ())
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> loaded_;
    std::string loadedPath_;
    bool fromCode_ = false;
};

}  // namespace mw
