#pragma once

#include <memory>
#include <string_view>

namespace mw {

class Texture;

/// Pictures by path below the content folder ("sprites/cloud.png"), each loaded once. Needs a current context. A
/// picture that fails to load is one error naming the file, and nullptr from then on.
class TextureCache {
public:
    static std::shared_ptr<const Texture> Get(std::string_view path);
    static void Clear();
};

}  // namespace mw
