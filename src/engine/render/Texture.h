#pragma once

#include <memory>
#include <string>

#include "engine/render/GlHandle.h"

namespace mw {

struct Image;

/// A 2D RGBA texture on the GPU. Pictures get mipmaps and smooth filtering; render textures share this class for
/// their colour so that a camera's picture can be shown wherever a texture can.
class Texture {
public:
    /// Uploads `image` with mipmaps; `repeat` tiles it instead of clamping at the edges.
    explicit Texture(const Image& image, bool repeat = false);
    /// An empty texture to draw into, with no mipmaps.
    Texture(int width, int height);
    /// Loads a PNG file; throws naming the file when it cannot.
    static std::shared_ptr<Texture> Load(const std::string& path);

    GLuint id() const { return texture_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    void Bind(int unit) const;

private:
    GlTexture texture_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace mw
