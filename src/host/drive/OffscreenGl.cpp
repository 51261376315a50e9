/*
 * Sets up an OpenGL ES 3 context without a window and reads what is drawn back as an image. Egl
 * opens a display and makes a context current; Buffers then creates the framebuffers inside it and
 * is destroyed before it. A picture takes BeginDraw, the caller's drawing, then ReadPixels, which
 * copies the drawn colour to a second framebuffer and fetches it from there. Setup and readback
 * failures are thrown as std::runtime_error.
 */
#include "host/drive/OffscreenGl.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace mw {
namespace {

// The world smooths its own picture and the interface its own shapes, so the window has one sample a pixel.
constexpr int kWantedSamples = 0;

// eglGetError reports on this thread's latest EGL call and resets the code, so build this straight
// after the call that failed.
std::runtime_error EglProblem(const char* what) {
    return std::runtime_error(fmt::format("{} failed (EGL error 0x{:04X})", what, eglGetError()));
}

bool HasExtension(const char* list, const char* name) { return list != nullptr && std::strstr(list, name) != nullptr; }

EGLDisplay OpenDisplay() {
    // Without client extensions this query yields null, which HasExtension takes as not present,
    // so the default display below is tried.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(client, "EGL_MESA_platform_surfaceless")) {
        const auto platformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (platformDisplay) {
            EGLDisplay display = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
        }
    }
    // Also reached when the surfaceless display exists but will not initialize.
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    throw EglProblem("opening an EGL display");
}

}  // namespace

struct OffscreenGl::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;

    Egl() {
        display = OpenDisplay();
        const EGLint configWanted[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // A search that matches nothing still returns true, so the count must be tested too; the
        // message then shows 0x3000, EGL's success code.
        if (!eglChooseConfig(display, configWanted, &config, 1, &count) || count == 0)
            throw EglProblem("finding an OpenGL ES 3 configuration");
        // eglCreateContext makes a context for the API bound to this thread, so this comes first.
        if (!eglBindAPI(EGL_OPENGL_ES_API)) throw EglProblem("choosing OpenGL ES");
        const EGLint contextWanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextWanted);
        if (context == EGL_NO_CONTEXT) throw EglProblem("making an OpenGL ES 3.0 context");
        // Drawing goes to framebuffers of our own; the tiny surface only gives the context a place to be current.
        const EGLint surfaceWanted[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, surfaceWanted);
        if (surface == EGL_NO_SURFACE) throw EglProblem("making an EGL surface");
        if (!eglMakeCurrent(display, surface, surface, context)) throw EglProblem("making the context current");
    }

    ~Egl() {
        if (display == EGL_NO_DISPLAY) return;
        // Destroying a current context or surface only marks it for deletion, so both are released
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        // The display stays: terminating it unloads the driver, which loses track of a little of its own memory.
    }
};

// Drawing goes to one framebuffer, which is copied into a plain one to read.
struct OffscreenGl::Buffers {
    GLuint drawFramebuffer = 0;
    GLuint readFramebuffer = 0;
    GLuint renderbuffers[3] = {};  // drawn colour, drawn depth and stencil, resolved colour

    Buffers(int width, int height) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // With kWantedSamples at 0 this gives 0 whatever the driver allows; at 4, a driver limit
        // of 8 would give 4 and a limit of 2 would give 2.
        const int samples = std::clamp(maxSamples, 0, kWantedSamples);
        glGenRenderbuffers(3, renderbuffers);
        glGenFramebuffers(1, &drawFramebuffer);
        glGenFramebuffers(1, &readFramebuffer);

        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
        // Colour and depth must share one sample count, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
        Check("the drawing framebuffer");

        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[2]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, readFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[2]);
        Check("the reading framebuffer");
    }

    ~Buffers() {
        glDeleteFramebuffers(1, &drawFramebuffer);
        glDeleteFramebuffers(1, &readFramebuffer);
        glDeleteRenderbuffers(3, renderbuffers);
    }

    // Looks at whichever framebuffer is bound to GL_FRAMEBUFFER, so call it after the attachments
    // and before the next bind.
    static void Check(const char* what) {
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error(fmt::format("{} is incomplete (0x{:04X})", what, status));
    }
};

OffscreenGl::OffscreenGl(int width, int height)
    : width_(width),
      height_(height),
      egl_(std::make_unique<Egl>()),
      buffers_(std::make_unique<Buffers>(width, height)) {
    // Buffers ends with readFramebuffer bound; this undoes that, and BeginDraw binds the one to
    // draw in.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

OffscreenGl::~OffscreenGl() {
    buffers_.reset();  // needs the context, which egl_ takes with it
}

void OffscreenGl::BeginDraw() {
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_->drawFramebuffer);
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Image OffscreenGl::ReadPixels() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, buffers_->drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, buffers_->readFramebuffer);
    // glReadPixels cannot read a multisampled framebuffer, so this blit would also resolve the
    // samples if kWantedSamples were raised; a resolve needs both rectangles to be the same, as
    // here.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers_->readFramebuffer);
    // Rows must arrive without padding: at an alignment of 8, a picture 3 pixels wide would take
    // 16 bytes a row instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    Image picture(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // An error flag stays set until it is read, so this can also report one raised by earlier
    // drawing.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        throw std::runtime_error(fmt::format("reading the picture back failed (OpenGL error 0x{:04X})", error));
    // OpenGL hands over the bottom row first.
    picture.FlipRows();
    return picture;
}

void OffscreenGl::Finish() { glFinish(); }

}  // namespace mw
