#include "host/web/WebHost.h"

#include <exception>

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include "engine/Engine.h"
#include "engine/Startup.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "host/web/TestPattern.h"
#include "host/web/WebAudioDevice.h"
#include "host/web/WebHttpTransport.h"
#include "host/web/WebPage.h"

namespace mw {
namespace {

// Below every pass the engine has.
constexpr int kPatternOrder = -1000;
// The most pixels per point that the world is drawn at. A phone's screen of 3 would cost the world nine times the
// pixels of 1 for a picture that looks hardly sharper; the interface keeps the screen's own.
constexpr float kWorldPixelRatio = 1.0f;
// A browser loads a scene as fast as it can while the loading screen still moves: most of a frame at 30 a second
// builds, and the rest draws. A fixed count of objects a frame made a phone wait for frames, not for work.
constexpr mw::ScenePace kScenePace{.objectsPerStep = 64, .secondsPerStep = 0.025};

}  // namespace

WebHost::WebHost() = default;

WebHost::~WebHost() {
    if (patternPass_) Engine::Remove(patternPass_);
    pattern_.reset();
    if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebHost::Start(bool selfCheck) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    // The world arrives as a finished picture, smoothed on its way in, and only the interface is drawn into the
    // canvas: smoothing the canvas, or giving it depth and stencil to clear each frame, would only cost.
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context("#canvas", &attributes);
    if (context_ <= 0) {
        Log::Error("No WebGL2 context ({})", context_);
        WebPage::ShowProblem("This browser cannot draw the game: it has no WebGL 2.");
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    emscripten_set_visibilitychange_callback(this, true, &WebHost::OnVisibility);
    emscripten_set_beforeunload_callback(this, &WebHost::OnUnload);
    canvas_.Follow();
    Screen::Set(canvas_.PixelWidth(), canvas_.PixelHeight(), static_cast<float>(canvas_.PixelRatio()));
    Http::SetTransport(std::make_unique<WebHttpTransport>());
    if (auto audio = WebAudioDevice::Open()) Audio::SetDevice(std::move(audio));

    Log::Info("Drawing on WebGL2, {} x {} pixels", canvas_.PixelWidth(), canvas_.PixelHeight());
    if (selfCheck) {
        pattern_ = std::make_unique<TestPattern>();
        patternPass_ =
            Engine::AddDrawPass(kPatternOrder, [this](int width, int height) { pattern_->Draw(width, height); });
        return true;
    }
    // The same start as the desktop programs; the first scene arrives over the next frames.
    Startup::StartDrawing();
    RenderSettings settings = RenderWorld::settings();
    settings.worldPixelRatio = kWorldPixelRatio;
    RenderWorld::SetSettings(settings);
    Startup::UseSceneFiles(kScenePace);
    SceneManager::LoadAdditive("PreloaderScene");
    return true;
}

void WebHost::Run() {
    // 0 = the browser's animation callbacks, paced to 30 frames by FramePacer; no simulated endless loop, so
    // main returns and the host it was given lives on.
    emscripten_set_main_loop_arg(&WebHost::OnAnimationFrame, this, 0, false);
}

void WebHost::OnAnimationFrame(void* self) {
    auto& host = *static_cast<WebHost*>(self);
    const double now = emscripten_performance_now() / 1000.0;
    if (!host.pacer_.Due(now, Time::targetFrameRate())) return;
    // The engine guards its own steps; this catches what escapes them, so that the next frame still runs.
    try {
        host.Frame(now);
    } catch (const std::exception& error) {
        Log::Error("Frame failed: {}", error.what());
    }
}

void WebHost::Frame(double now) {
    if (canvas_.Follow()) {
        Screen::Set(canvas_.PixelWidth(), canvas_.PixelHeight(), static_cast<float>(canvas_.PixelRatio()));
    }
    const double realDelta = lastFrame_ < 0 ? 1.0 / Time::targetFrameRate() : now - lastFrame_;
    lastFrame_ = now;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Engine::Frame(realDelta, emscripten_date_now() / 1000.0, canvas_.PixelWidth(), canvas_.PixelHeight());
}

bool WebHost::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    if (event->hidden) {
        Log::Info("Page hidden: paused");
        emscripten_pause_main_loop();
        Engine::SetPaused(true, emscripten_date_now() / 1000.0);
        return false;
    }
    Log::Info("Page shown: resumed");
    Engine::SetPaused(false, emscripten_date_now() / 1000.0);
    host.pacer_.Restart();
    emscripten_resume_main_loop();
    return false;
}

// The page goes away without another frame: this is the game's last chance to save.
const char* WebHost::OnUnload(int, const void*, void*) {
    Log::Info("Page closing: quitting");
    Engine::Quit();
    return nullptr;  // no question to the player
}

}  // namespace mw
