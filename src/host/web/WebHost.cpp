#include "host/web/WebHost.h"

#include <exception>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "host/web/TestPattern.h"
#include "host/web/WebAudioDevice.h"
#include "host/web/WebHttpTransport.h"

namespace mw {
namespace {

EM_JS(void, ShowProblem, (const char* text), {
    if (Module.showProblem) Module.showProblem(UTF8ToString(text));
});

}  // namespace

WebHost::WebHost() = default;

WebHost::~WebHost() {
    pattern_.reset();
    if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebHost::Start() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = true;
    attributes.antialias = true;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context("#canvas", &attributes);
    if (context_ <= 0) {
        Log::Error("No WebGL2 context ({})", context_);
        ShowProblem("This browser cannot draw the game: it has no WebGL 2.");
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    emscripten_set_visibilitychange_callback(this, true, &WebHost::OnVisibility);
    canvas_.Follow();
    Http::SetTransport(std::make_unique<WebHttpTransport>());
    if (auto audio = WebAudioDevice::Open()) Audio::SetDevice(std::move(audio));
    // TODO(Engine): create the engine here, on the context just made, and let it load the first scene.
    pattern_ = std::make_unique<TestPattern>();
    Log::Info("Drawing on WebGL2, {} x {} pixels", canvas_.PixelSize().x, canvas_.PixelSize().y);
    return true;
}

void WebHost::Run() {
    // 0 = the browser's animation callbacks, paced to 30 frames by FramePacer; no simulated endless loop, so
    // main returns and the host it was given lives on.
    emscripten_set_main_loop_arg(&WebHost::OnAnimationFrame, this, 0, false);
}

void WebHost::OnAnimationFrame(void* self) {
    auto& host = *static_cast<WebHost*>(self);
    if (!host.pacer_.Due(emscripten_performance_now() / 1000.0)) return;
    // A failure ends this frame only; the next one runs as usual.
    try {
        host.Frame();
    } catch (const std::exception& error) {
        Log::Error("Frame failed: {}", error.what());
    }
    host.input_.EndFrame();
}

void WebHost::Frame() {
    canvas_.Follow();
    // TODO(Engine): hand this frame's input, the canvas size and the clocks to the engine and let it draw.
    for (const auto& touch : input_.Touches()) {
        if (touch.phase != WebInput::Phase::Began) continue;
        Log::Info("Touch {} began at {}, {}", touch.id, touch.position.x, touch.position.y);
        pattern_->MoveTo(touch.position);
    }
    if (input_.GetMouse().held) pattern_->MoveTo(input_.GetMouse().position);
    pattern_->Draw(canvas_.PixelSize());
}

bool WebHost::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    if (event->hidden) {
        Log::Info("Page hidden: paused");
        // TODO(Engine): tell the engine that the game pauses.
        emscripten_pause_main_loop();
        return false;
    }
    Log::Info("Page shown: resumed");
    host.pacer_.Restart();
    // TODO(Engine): tell the engine that the game resumes.
    emscripten_resume_main_loop();
    return false;
}

}  // namespace mw
