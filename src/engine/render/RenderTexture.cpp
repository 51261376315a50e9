/*
 * Manages framebuffers to draw into: its own, whose GL objects gpu() makes at first use, or a
 * borrowed one, known only by its number. Drawing goes to the multisampled framebuffer if there is
 * one, and Resolve copies that into the texture, so Resolve has to come after drawing and before
 * texture() or ReadPixels is used. BindForDrawing leaves its framebuffer bound, while the other
 * steps bind the earlier one again when done.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Image.h"

namespace mw {
namespace {

GlRenderbuffer MakeRenderbuffer(GLenum format, int samples, int width, int height) {
    auto buffer = GlGenerate<GlRenderbuffer>(glGenRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.get());
    // Zero asks for plain storage. The depth buffer beside a plain texture must have it, as
    // attachments with differing sample counts make a framebuffer incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    return buffer;
}

// Tests whatever is bound at the moment, so it must follow the attachments and come before the
// next bind. When it throws, gpu_ stays empty and the next use tries again.
void CheckComplete(const char* what) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(std::string("incomplete framebuffer for ") + what);
    }
}

}  // namespace

struct RenderTexture::Gpu {
    Gpu(int width, int height, int samples);

    Texture color_;
    GlRenderbuffer depth_;
    GlFramebuffer resolved_;
    int samples_ = 1;
    GlRenderbuffer multisampledColor_;
    GlRenderbuffer multisampledDepth_;
    GlFramebuffer multisampled_;
};

RenderTexture::RenderTexture(int width, int height, int samples)
    : width_(width), height_(height), wantedSamples_(samples) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a render texture needs a size");
}

RenderTexture RenderTexture::Borrowed(GLuint framebuffer, int width, int height) {
    // Going through the constructor applies the size check here too.
    RenderTexture borrowed(width, height, 1);
    borrowed.borrowed_ = true;
    borrowed.borrowedFramebuffer_ = framebuffer;
    return borrowed;
}

int RenderTexture::SupportedSamples(int wanted) {
    if (wanted <= 1) return 1;
    GLint most = 0;
    // GL lists the counts from the largest down, so asking for one value gives the maximum. If 4
    // are wanted, a maximum of 8 gives 4 and a maximum of 2 gives 2; a 0 becomes 1.
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, 1, &most);
    return std::clamp(most, 1, wanted);
}

const RenderTexture::Gpu& RenderTexture::gpu() const {
    if (borrowed_) throw std::logic_error("a borrowed framebuffer has no picture of its own");
    // Needs a current GL context. Copies of this object made after this point share the GPU side;
    // copies made earlier build their own.
    if (!gpu_) gpu_ = std::make_shared<const Gpu>(width_, height_, wantedSamples_);
    return *gpu_;
}

// The real count is known only once the GPU side exists, so asking for it may create everything,
// and throws for a borrowed framebuffer.
int RenderTexture::samples() const { return gpu().samples_; }
const Texture& RenderTexture::texture() const { return gpu().color_; }

RenderTexture::Gpu::Gpu(int width, int height, int samples) : color_(width, height) {
    // First use can fall in the middle of other drawing, so the current framebuffer is noted and
    // bound again at the end.
    const GLuint before = BoundFramebuffer();
    depth_ = MakeRenderbuffer(GL_DEPTH24_STENCIL8, 1, width, height);
    resolved_ = GlGenerate<GlFramebuffer>(glGenFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
    CheckComplete("a render texture");

    samples_ = SupportedSamples(samples);
    if (samples_ > 1) {
        // Colour and depth both take samples_, the count the GPU grants, not the one asked for.
        multisampledColor_ = MakeRenderbuffer(GL_RGBA8, samples_, width, height);
        multisampledDepth_ = MakeRenderbuffer(GL_DEPTH24_STENCIL8, samples_, width, height);
        multisampled_ = GlGenerate<GlFramebuffer>(glGenFramebuffers);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampledColor_.get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  multisampledDepth_.get());
        CheckComplete("a multisampled render texture");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, before);
    CheckGl("making a render texture");
}

void RenderTexture::BindForDrawing() const {
    if (borrowed_) return glBindFramebuffer(GL_FRAMEBUFFER, borrowedFramebuffer_);
    const Gpu& g = gpu();
    glBindFramebuffer(GL_FRAMEBUFFER, g.samples_ > 1 ? g.multisampled_.get() : g.resolved_.get());
}

void RenderTexture::Resolve() const {
    if (borrowed_) return;
    const Gpu& g = gpu();
    // With one sample, drawing went straight into the texture and there is nothing to copy.
    if (g.samples_ <= 1) return;
    const GLuint before = BoundFramebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.multisampled_.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g.resolved_.get());
    // Copying from a multisampled to a plain framebuffer merges the samples of each pixel. Only
    // colour is copied, so the depth in resolved_ does not follow the drawing.
    glBlitFramebuffer(0, 0, width(), height(), 0, 0, width(), height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Sets the read and draw targets together, which the copy had pointed at different
    // framebuffers.
    glBindFramebuffer(GL_FRAMEBUFFER, before);
}

Image RenderTexture::ReadPixels() const {
    Image image(width(), height());
    const GLuint before = BoundFramebuffer();
    // glReadPixels cannot read a multisampled framebuffer, so this reads resolved_, which shows
    // the picture as of the last Resolve.
    glBindFramebuffer(GL_FRAMEBUFFER, borrowed_ ? borrowedFramebuffer_ : gpu().resolved_.get());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, before);
    CheckGl("reading a render texture");
    // GL delivers the bottom row first.
    image.FlipRows();
    return image;
}

}  // namespace mw
