#include "host/desktop/DesktopHost.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/core/App.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "host/desktop/DesktopWindow.h"
#include "host/desktop/WindowEvents.h"
#include "host/shared/QuitSignal.h"

namespace mw {
namespace {

using Clock = std::chrono::steady_clock;

// How long a paused loop sleeps in one wait, so that it still sees a quit signal promptly.
constexpr int kPausedWaitMs = 200;

double UnixNow() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

}  // namespace

DesktopHost::DesktopHost(DesktopWindow& window) : window_(window) {
    Resize();
    // A window has no background to go to: a player who confirms leaving the game quits it, as closing it would.
    App::SetSendToBackground([] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    // Content that cannot load leaves nothing to play: the window closes with the reason, and nothing is saved.
    Failure::SetListener([this](std::string_view where, std::string_view what) {
        if (where != "scene load") return;
        damaged_ = std::string(what);
        quitting_ = true;
    });
}

DesktopHost::~DesktopHost() {
    App::SetSendToBackground(nullptr);
    Failure::SetListener({});
}

void DesktopHost::Run() {
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / Time::targetFrameRate()));
    auto last = Clock::now() - frame;
    auto next = Clock::now();
    SDL_Event event;
    while (!quitting_ && !QuitSignal::Received()) {
        if (Engine::paused()) {
            if (SDL_WaitEventTimeout(&event, kPausedWaitMs)) Handle(event);
            next = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) Handle(event);
        if (quitting_ || Engine::paused()) continue;

        const auto now = Clock::now();
        window_.BeginDraw();
        Engine::Frame(std::chrono::duration<double>(now - last).count(), UnixNow(), window_.drawableWidth(),
                      window_.drawableHeight());
        window_.Present();
        last = now;

        // A loop that fell behind starts afresh rather than racing to catch up.
        next = std::max(next + frame, Clock::now() - frame);
        std::this_thread::sleep_until(next);
    }
    if (!damaged_.empty()) throw std::runtime_error(damaged_);
    Log::Info("Quitting");
    Engine::Quit();
}

void DesktopHost::Handle(const SDL_Event& event) {
    if (input_.Handle(event)) return;
    switch (WindowEvents::Classify(event)) {
        case WindowChange::Quit: quitting_ = true; return;
        case WindowChange::Pause: return SetPaused(true);
        case WindowChange::Resume: return SetPaused(false);
        case WindowChange::Resize: return Resize();
        case WindowChange::None: return;
    }
}

void DesktopHost::Resize() {
    window_.Measure();
    input_.SetScale(window_.pixelRatio(), window_.drawableWidth(), window_.drawableHeight());
}

void DesktopHost::SetPaused(bool paused) {
    if (paused == Engine::paused()) return;
    Log::Info("{}", paused ? "Paused" : "Resumed");
    input_.Forget();
    Engine::SetPaused(paused, UnixNow());
}

}  // namespace mw
