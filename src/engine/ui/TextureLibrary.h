#pragma once

#include <memory>
#include <string_view>

namespace mw {

class UiTexture;

/// The interface's pictures, loaded once each from PNG files in the content ("icons/coin" is icons/coin.png) and
/// shared by every image that shows them. Needs the GL context, as the textures do.
class TextureLibrary {
public:
    /// Throws, naming the path, when the file is missing or no PNG.
    static std::shared_ptr<UiTexture> Get(std::string_view name);
    /// Drops every texture, before the context that made them goes.
    static void Clear();
};

}  // namespace mw
