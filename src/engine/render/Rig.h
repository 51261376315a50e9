#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace mw {

class Mesh;

/// A model of rigid parts on joints and the clips that move them, as people are made: each part keeps its own mesh
/// in its own space, so that every figure of one kind draws the same meshes, instanced, at its own part matrices.
struct Rig {
    struct Part {
        std::string name;
        /// Index of the parent part, always lower than the part's own; -1 for a root.
        int parent = -1;
        Vec3 translation{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        std::shared_ptr<const Mesh> mesh;  // empty for a bare joint
        /// Left out until the game shows it, as a figure's second head; the file's node extras say `"hidden": true`.
        bool hidden = false;
    };
    /// The keys of one part's turn or place; values are quaternions (x y z w) or places (x y z).
    struct Track {
        int part = 0;
        bool rotation = true;
        std::vector<float> times;
        std::vector<Vec4> values;
    };
    struct Clip {
        std::string name;
        float length = 0;
        /// A clip that does not loop holds its last pose.
        bool loop = true;
        std::vector<Track> tracks;
    };

    std::vector<Part> parts;
    std::vector<Clip> clips;

    /// Index of the part or clip of that name, or -1.
    int FindPart(std::string_view name) const;
    int FindClip(std::string_view name) const;

    /// The rig of a model path ("people/civilian_male_0"), each loaded once; a model that fails to load is one
    /// error in the log naming the file, and an empty rig.
    static std::shared_ptr<const Rig> Get(std::string_view path);
};

}  // namespace mw
