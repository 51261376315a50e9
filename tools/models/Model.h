#pragma once

#include <string>
#include <vector>

#include "MeshKit.h"

namespace mw::models {

/// One part of a model: its mesh sits at `pivot` (in the parent's space), so that a part that turns, such as a
/// rotor or a crane's jib, can be found by name and spun about its own origin.
struct ModelPart {
    std::string name;
    Vec3 pivot{0};
    MeshKit mesh;
    /// Index of the parent part, or -1 for a root.
    int parent = -1;
};

/// What one file holds: the body at index 0 and any parts that move on their own.
struct Model {
    std::vector<ModelPart> parts;

    MeshKit& body() { return parts.front().mesh; }
    std::size_t triangleCount() const {
        std::size_t count = 0;
        for (const ModelPart& part : parts) count += part.mesh.triangleCount();
        return count;
    }
};

}  // namespace mw::models
