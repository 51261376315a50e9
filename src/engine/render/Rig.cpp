/*
 * Searches a rig's parts and clips by name, and hands out shared rigs from a cache that lives
 * inside Get for the rest of the program.
 */
#include "engine/render/Rig.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/GltfLoader.h"
#include "engine/render/MeshCache.h"

namespace mw {
namespace {

// A linear scan: when two items share a name, the first one wins.
template <typename T>
int FindByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int Rig::FindPart(std::string_view name) const { return FindByName(parts, name); }
int Rig::FindClip(std::string_view name) const { return FindByName(clips, name); }

std::shared_ptr<const Rig> Rig::Get(std::string_view path) {
    static std::unordered_map<std::string, std::shared_ptr<const Rig>> cache;
    const std::string key(path);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    const std::string file = MeshCache::FileOf(path);
    std::shared_ptr<const Rig> rig;
    try {
        rig = GltfLoader::LoadRig(file);
    } catch (const std::exception& e) {
        Log::Error("cannot load the model {}: {}", file, e.what());
        // The empty rig goes into the cache like a good one, so a broken path is neither read nor
        // logged again, and its FindPart and FindClip answer -1.
        rig = std::make_shared<Rig>();
    }
    cache.emplace(key, rig);
    return rig;
}

}  // namespace mw
