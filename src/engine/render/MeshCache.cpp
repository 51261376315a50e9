/*
 * Keeps loaded meshes in one map shared by the whole program. Get looks there first and reads a
 * file only on a miss, which is why a mesh from Put comes ahead of a file.
 */
#include "engine/render/MeshCache.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/GltfLoader.h"
#include "engine/render/Mesh.h"

namespace mw {
namespace {

std::unordered_map<std::string, std::shared_ptr<const Mesh>>& meshes() {
    static std::unordered_map<std::string, std::shared_ptr<const Mesh>> cache;
    return cache;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string MeshCache::FileOf(std::string_view path) {
    std::string file = "models/" + std::string(path);
    if (EndsWith(path, ".glb") || EndsWith(path, ".gltf")) return file;
    // The .gltf file is taken only when it stands alone; with both or neither present the answer
    // is .glb.
    return Resources::Exists(file + ".gltf") && !Resources::Exists(file + ".glb") ? file + ".gltf" : file + ".glb";
}

std::shared_ptr<const Mesh> MeshCache::Get(std::string_view path) {
    auto& cache = meshes();
    // The key is the path as given, so "props/Lamp" and "props/Lamp.glb" are separate entries even
    // when they name one file.
    const std::string key(path);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    const std::string file = FileOf(path);
    std::shared_ptr<const Mesh> mesh;
    try {
        mesh = GltfLoader::Load(file);
    } catch (const std::exception& e) {
        Log::Error("cannot load the model {}: {}", file, e.what());
        mesh = std::make_shared<Mesh>();
    }
    // The empty mesh of a failed load is kept too, so the file is not tried again until Clear.
    cache.emplace(key, mesh);
    return mesh;
}

void MeshCache::Put(std::string_view path, std::shared_ptr<const Mesh> mesh) {
    meshes()[std::string(path)] = std::move(mesh);
}

void MeshCache::Clear() { meshes().clear(); }

}  // namespace mw
