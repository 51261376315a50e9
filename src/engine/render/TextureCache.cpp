/*
 * Loads pictures on first request and shares them from one map, which remembers failures as well
 * as successes.
 */
#include "engine/render/TextureCache.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StringMap.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace mw {
namespace {

StringMap<std::shared_ptr<const Texture>>& textures() {
    // Never deleted, so the map does not destroy textures at program exit, when the context may be
    // gone.
    static auto* cache = new StringMap<std::shared_ptr<const Texture>>;
    return *cache;
}

}  // namespace

std::shared_ptr<const Texture> TextureCache::Get(std::string_view path) {
    auto& cache = textures();
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    const std::string key(path);
    std::shared_ptr<const Texture> texture;
    try {
        const auto bytes = Resources::ReadBytes(key);
        if (!bytes) throw std::runtime_error("file missing or unreadable");
        texture = std::make_shared<Texture>(Image::Decode(*bytes, key));
    } catch (const std::exception& e) {
        Log::Error("cannot load the picture {}: {}", key, e.what());
    }
    // A null entry is stored after a failure, which stops further reads and log lines.
    cache.emplace(key, texture);
    return texture;
}

// Drops only the cache's shares: textures held elsewhere live on, and failed paths are tried
// again.
void TextureCache::Clear() { textures().clear(); }

}  // namespace mw
