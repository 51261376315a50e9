/*
 * Caches UI textures by name for the whole process: Get returns the cached one or reads and
 * decodes the PNG.
 */
#include "engine/ui/TextureLibrary.h"

#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/ui/UiTexture.h"

namespace mw {
namespace {

// The transparent comparator lets Get look up a string_view without building a string.
std::map<std::string, std::shared_ptr<UiTexture>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<UiTexture>, std::less<>> textures;
    return textures;
}

}  // namespace

std::shared_ptr<UiTexture> TextureLibrary::Get(std::string_view name) {
    if (const auto found = Loaded().find(name); found != Loaded().end()) return found->second;
    const std::string path = fmt::format("{}.png", name);
    const auto bytes = Resources::ReadBytes(path);
    if (!bytes) throw std::runtime_error(fmt::format("TextureLibrary: no picture {} in the content", path));
    auto texture = std::make_shared<UiTexture>(UiTexture::FromPng(*bytes, path));
    // Stored only after decoding has succeeded, so a failed load is tried again at the next call.
    return Loaded().emplace(std::string(name), std::move(texture)).first->second;
}

// Gives up the library's own references; a texture that an image still holds lives until that
// image releases it.
void TextureLibrary::Clear() { Loaded().clear(); }

}  // namespace mw
