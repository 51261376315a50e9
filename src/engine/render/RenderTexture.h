#pragma once

#include <memory>

#include "engine/render/GlHandle.h"
#include "engine/render/Texture.h"

namespace mw {

struct Image;

/// A picture that cameras draw into, with a depth and stencil buffer. Where the GPU offers it, drawing goes to a
/// multisampled buffer that `Resolve` folds into the texture, which smooths edges on GLES 3.0 and WebGL2 alike.
/// The GPU side is made at first use, so game code may make one where nothing draws.
class RenderTexture {
public:
    /// `samples` is what is asked for; the GPU's own limit caps it, and 1 draws straight into the texture.
    RenderTexture(int width, int height, int samples = 4);
    /// Someone else's framebuffer, such as a window's, drawn into as it stands: it resolves itself and has no texture.
    static RenderTexture Borrowed(GLuint framebuffer, int width, int height);
    /// How many samples a picture made with `wanted` would have on this GPU.
    static int SupportedSamples(int wanted);

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const;
    /// The samples asked for when it was made.
    int wantedSamples() const { return wantedSamples_; }
    const Texture& texture() const;

    /// Binds the buffer that drawing goes to.
    void BindForDrawing() const;
    /// Makes what was drawn since `BindForDrawing` visible in `texture()`.
    void Resolve() const;
    /// The resolved picture, top row first.
    Image ReadPixels() const;

private:
    struct Gpu;
    const Gpu& gpu() const;

    int width_;
    int height_;
    int wantedSamples_;
    mutable std::shared_ptr<const Gpu> gpu_;
    bool borrowed_ = false;
    GLuint borrowedFramebuffer_ = 0;
};

}  // namespace mw
