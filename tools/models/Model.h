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
    /// Shown only when the game asks for it, as a figure's second head.
    bool hidden = false;
};

/// How one part moves over a clip: its turn (a quaternion, x y z w) or its place in its parent at each time.
struct Channel {
    enum class Path { Rotation, Translation };
    int part = 0;
    Path path = Path::Rotation;
    std::vector<float> times;
    /// One value a time: x y z w for a turn, x y z (w unused) for a place.
    std::vector<Vec4> values;
};

/// A named movement of the parts, played in a loop or, when it does not `loop`, held at its end.
struct Clip {
    std::string name;
    bool loop = true;
    std::vector<Channel> channels;
};

/// What one file holds: the body at index 0, any parts that move on their own, and the clips that move them.
struct Model {
    std::vector<ModelPart> parts;
    std::vector<Clip> clips;

    MeshKit& body() { return parts.front().mesh; }
    std::size_t triangleCount() const {
        std::size_t count = 0;
        for (const ModelPart& part : parts) count += part.mesh.triangleCount();
        return count;
    }
};

}  // namespace mw::models
