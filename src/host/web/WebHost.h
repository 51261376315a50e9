#pragma once

#include <memory>

#include "host/web/FramePacer.h"
#include "host/web/WebCanvas.h"
#include "host/web/WebInput.h"

struct EmscriptenVisibilityChangeEvent;

// The game in a browser tab: owns the WebGL2 context on the page's canvas, drives the engine's frame 30 times a
// second from the browser's animation callbacks, pauses the game while the tab is hidden and quits it with the page.
namespace mw {

class TestPattern;

class WebHost {
public:
    WebHost();
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    /// Makes the drawing context and starts loading the game; false, with the reason shown on the page, when the
    /// browser has no WebGL2. A self-check draws the test pattern in place of the game.
    bool Start(bool selfCheck);
    /// Hands the frames to the browser. Returns at once; the host must live on.
    void Run();

private:
    static void OnAnimationFrame(void* self);
    static bool OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static const char* OnUnload(int type, const void* reserved, void* self);
    void Frame(double now);

    WebCanvas canvas_;
    WebInput input_{canvas_};
    FramePacer pacer_;
    double lastFrame_ = -1;  // seconds of the page's clock
    int context_ = 0;
    std::unique_ptr<TestPattern> pattern_;
    int patternPass_ = 0;
};

}  // namespace mw
