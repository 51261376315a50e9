#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace mw {

class Mesh;
struct Rig;

/// Turns a glTF 2.0 file (.glb or .gltf) into one mesh: the node hierarchy of its scene is flattened, each
/// triangle takes its vertex colours (COLOR_0) times its material's base colour, and the model is mirrored from
/// glTF's right-handed space into ours. Colours arrive linear and are stored in sRGB, the space the light works in.
class GltfLoader {
public:
    /// Reads the file at `path` below the content folder; external buffers are looked up beside it. Throws with the
    /// reason when the file is missing or malformed.
    static std::shared_ptr<Mesh> Load(const std::string& path);
    /// Parses a file already in memory; `folder` is where its external buffers are, below the content folder.
    static std::shared_ptr<Mesh> Parse(std::span<const std::uint8_t> bytes, const std::string& folder);

    /// The same file as parts that keep their own meshes and places, with its animations as clips. Channels of
    /// rotation and translation with linear keys are read; an animation's extras may say `"loop": false`, a node's
    /// `"hidden": true`.
    static std::shared_ptr<Rig> LoadRig(const std::string& path);
    static std::shared_ptr<Rig> ParseRig(std::span<const std::uint8_t> bytes, const std::string& folder);
};

}  // namespace mw
