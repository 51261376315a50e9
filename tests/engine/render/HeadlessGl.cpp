/*
 * Opens an OpenGL ES 3 context through EGL without a window, and gives tests two helpers for
 * judging pixel colours. The work happens on the first call to MakeHeadlessGl: a display is found
 * and initialised, a configuration chosen, and a context made current on a 1x1 pbuffer. Later
 * calls return the stored result, so the tests of one process share a single context and the GL
 * state left in it.
 */
#include "HeadlessGl.h"

#include <cmath>
#include <cstring>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace mw::test {
namespace {

EGLDisplay OpenDisplay() {
    // Client extensions are queried without a display. An EGL that does not support this query
    // returns null, so the pointer is checked before strstr reads it.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions != nullptr && std::strstr(extensions, "EGL_MESA_platform_surfaceless") != nullptr) {
        const auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay != nullptr) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    // A display is of use only once eglInitialize has succeeded on it, so one that fails here
    // counts as no display.
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

bool Create() {
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) return false;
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
                                   EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked as well.
    if (!eglChooseConfig(display, configWanted, &config, 1, &count) || count == 0) return false;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;
    const EGLint contextWanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextWanted);
    if (context == EGL_NO_CONTEXT) return false;
    const EGLint surfaceWanted[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceWanted);
    return eglMakeCurrent(display, surface, surface, context) == EGL_TRUE;
}

}  // namespace

bool MakeHeadlessGl() {
    // A failure is remembered too and not tried again. The context is current only on the thread
    // that made the first call.
    static const bool made = Create();
    return made;
}

testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance) {
    // The limit is inclusive, and a NaN channel fails the comparison.
    const bool close = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                       std::abs(actual.b - expected.b) <= tolerance;
    if (close) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got (" << actual.r * 255 << ", " << actual.g * 255 << ", " << actual.b * 255
                                       << "), wanted (" << expected.r * 255 << ", " << expected.g * 255 << ", "
                                       << expected.b * 255 << ")";
}

float Brightness(const Color& color) { return (color.r + color.g + color.b) / 3; }

}  // namespace mw::test
