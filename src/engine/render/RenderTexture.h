#pragma once

#include "engine/render/GlHandle.h"
#include "engine/render/Texture.h"

namespace mw {

struct Image;

/// A picture that cameras draw into, with a depth and stencil buffer. Where the GPU offers it, drawing goes to a
/// multisampled buffer that `Resolve` folds into the texture, which smooths edges on GLES 3.0 and WebGL2 alike.
class RenderTexture {
public:
    /// `samples` is what is asked for; the GPU's own limit caps it, and 1 draws straight into the texture.
    RenderTexture(int width, int height, int samples = 4);

    int width() const { return color_.width(); }
    int height() const { return color_.height(); }
    int samples() const { return samples_; }
    const Texture& texture() const { return color_; }

    /// Binds the buffer that drawing goes to.
    void BindForDrawing() const;
    /// Makes what was drawn since `BindForDrawing` visible in `texture()`.
    void Resolve() const;
    /// The resolved picture, top row first.
    Image ReadPixels() const;
    /// Copies the resolved picture onto the window's own framebuffer, stretched to `width` x `height`.
    void BlitToScreen(int width, int height) const;

private:
    Texture color_;
    GlRenderbuffer depth_;
    GlFramebuffer resolved_;
    int samples_ = 1;
    GlRenderbuffer multisampledColor_;
    GlRenderbuffer multisampledDepth_;
    GlFramebuffer multisampled_;
};

}  // namespace mw
