#include "OffscreenGl.h"

#include <cstdlib>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace mw::test {
namespace {

EGLDisplay OpenDisplay() {
    const auto platformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (platformDisplay) {
        const EGLDisplay display = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
    const EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

}  // namespace

OffscreenGl::OffscreenGl(int width, int height) : width_(width), height_(height) {
    const EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
        why_ = "EGL has no display here";
        return;
    }
    display_ = display;
    eglBindAPI(EGL_OPENGL_ES_API);
    // Some drivers mark their configurations for ES 2 only and still make ES 3 contexts from them.
    EGLConfig config = nullptr;
    EGLint count = 0;
    for (const EGLint kind : {EGL_OPENGL_ES3_BIT, EGL_OPENGL_ES2_BIT}) {
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, kind, EGL_NONE};
        if (eglChooseConfig(display, configAttributes, &config, 1, &count) && count > 0) break;
    }
    if (count == 0) {
        why_ = "EGL has no OpenGL ES configuration";
        return;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        why_ = fmt::format("EGL made no OpenGL ES 3 context (error {:#x})", eglGetError());
        return;
    }
    context_ = context;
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
    if (context_) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colorBuffer_);
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    if (display_) eglTerminate(display_);
}

void OffscreenGl::Clear(std::uint32_t rgb) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glClearColor(static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
                 static_cast<float>(rgb & 0xFF) / 255, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void OffscreenGl::Read() {
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

std::array<int, 4> OffscreenGl::Pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void OffscreenGl::SavePng(const std::string& path) const {
    const int stride = width_ * 4;
    stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data() + static_cast<std::ptrdiff_t>(height_ - 1) * stride,
                   -stride);
}

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> png;
    const auto append = [](void* out, void* data, int size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        static_cast<std::vector<std::uint8_t>*>(out)->insert(static_cast<std::vector<std::uint8_t>*>(out)->end(), bytes,
                                                             bytes + size);
    };
    stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

testing::AssertionResult Near(const std::array<int, 4>& pixel, std::uint32_t rgb, int tolerance) {
    const std::array<int, 3> expected{static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                                      static_cast<int>(rgb & 0xFF)};
    bool near = true;
    for (std::size_t i = 0; i < 3; ++i) near = near && std::abs(pixel[i] - expected[i]) <= tolerance;
    auto result = near ? testing::AssertionSuccess() : testing::AssertionFailure();
    return result << fmt::format("pixel {:02X}{:02X}{:02X}, expected {:06X}", pixel[0], pixel[1], pixel[2], rgb);
}

}  // namespace mw::test
