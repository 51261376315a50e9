/*
 * Gives a test a framebuffer to draw into without a window and reads it back for checks on single
 * pixels. The order is Clear, which binds and sizes the target, then the drawing, then Read, which
 * copies the pixels that Pixel and SavePng use. If the constructor fails, ready_ stays false and
 * why_ holds the reason, so callers check Ready() first.
 */
#include "OffscreenGl.h"

#include <cstdlib>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "../render/HeadlessGl.h"
#include "engine/render/Image.h"

namespace mw::test {
namespace {

Image Picture(int width, int height, const std::vector<std::uint8_t>& rgba) {
    Image picture;
    picture.width = width;
    picture.height = height;
    picture.pixels = rgba;
    return picture;
}

}  // namespace

OffscreenGl::OffscreenGl(int width, int height) : width_(width), height_(height) {
    // One context serves every test of the process; each canvas draws into a framebuffer of its own.
    if (!MakeHeadlessGl()) {
        why_ = "EGL has no display for an OpenGL ES 3 context here";
        return;
    }
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    ready_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ready_) why_ = "the offscreen framebuffer is incomplete";
}

OffscreenGl::~OffscreenGl() {
    // The names stay 0 when the constructor returned early, so no GL call is made without a
    // context.
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
}

void OffscreenGl::Clear(std::uint32_t rgb) {
    // Other objects share the context, so the target and viewport are set again for each picture.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glClearColor(static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
                 static_cast<float>(rgb & 0xFF) / 255, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void OffscreenGl::Read() {
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads from whichever framebuffer is bound, so the one that Clear bound must still be bound
    // here.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

std::array<int, 4> OffscreenGl::Pixel(int x, int y) const {
    // Rows lie end to end without padding: at width 720, pixel (290, 233) starts at byte (233 *
    // 720 + 290) * 4 = 672200. The position isn't checked, so it must lie inside the picture and
    // Read must have run.
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void OffscreenGl::SavePng(const std::string& path) const {
    // Works on a copy, so the flip leaves the rows that Pixel reads in their order.
    Image picture = Picture(width_, height_, pixels_);
    picture.FlipRows();  // read bottom row first
    picture.SavePng(path);
}

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    return Picture(width, height, rgba).EncodePng();
}

testing::AssertionResult Near(const std::array<int, 4>& pixel, std::uint32_t rgb, int tolerance) {
    const std::array<int, 3> expected{static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                                      static_cast<int>(rgb & 0xFF)};
    bool near = true;
    // Alpha is left out of the comparison.
    for (std::size_t i = 0; i < 3; ++i) near = near && std::abs(pixel[i] - expected[i]) <= tolerance;
    auto result = near ? testing::AssertionSuccess() : testing::AssertionFailure();
    return result << fmt::format("pixel {:02X}{:02X}{:02X}, expected {:06X}", pixel[0], pixel[1], pixel[2], rgb);
}

}  // namespace mw::test
