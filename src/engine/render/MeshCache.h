#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace mw {

class Mesh;

/// Meshes by resource path, each loaded once. "props/Lamp" is the model `models/props/Lamp.glb` (or `.gltf`) in the
/// content folder, so that an artist can replace any model by writing its file. A model that fails to load is one
/// error in the log naming the file, and an empty mesh that draws nothing.
class MeshCache {
public:
    static std::shared_ptr<const Mesh> Get(std::string_view path);
    /// Puts a mesh made in code under a path, ahead of any file of that name.
    static void Put(std::string_view path, std::shared_ptr<const Mesh> mesh);
    /// Forgets every mesh; those still in use live on with their users.
    static void Clear();
    /// The file that `path` names, whether or not it exists.
    static std::string FileOf(std::string_view path);
};

}  // namespace mw
