// marrowick: the game in a window of its own.

#include <exception>
#include <random>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/core/App.h"
#include "engine/net/Http.h"
#include "engine/services/Services.h"
#include "host/common/CurlHttpTransport.h"
#include "host/common/MixerAudioDevice.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopWindow.h"
#include "host/desktop/SdlClipboard.h"
#include "host/shared/HostOptions.h"
#include "host/shared/HostSetup.h"

namespace {

constexpr const char* kProgram = "marrowick";

int Complain(const std::string& line) {
    fmt::print(stderr, "{}: {}\n", kProgram, line);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = mw::ParseHostOptions(mw::HostKind::Window, kProgram, mw::ArgumentsOf(argc, argv));
    if (!parsed.options) {
        fmt::print(parsed.status == 0 ? stdout : stderr, "{}{}", parsed.message, parsed.status == 0 ? "" : "\n");
        return parsed.status;
    }

    mw::DataLock lock;
    try {
        lock = mw::HostSetup::Apply(*parsed.options, std::random_device{}());
    } catch (const std::exception& error) {
        return Complain(error.what());
    }

    // The quit signals are the host's own, so that they quit with a save; a touch is not also a mouse click.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    try {
        mw::DesktopWindow window("Marrowick");
        mw::Services::Get().clipboard.Set(std::make_unique<mw::SdlClipboard>());
        mw::Http::SetTransport(std::make_unique<mw::CurlHttpTransport>());
        mw::Audio::SetDevice(mw::MixerAudioDevice::Open());  // none: the game runs silent
        mw::HostSetup::StartGame(true);
        mw::DesktopHost host(window);
        host.Run();
        mw::HostSetup::StopGame();  // while the context still exists
        mw::Audio::SetDevice(nullptr);
        mw::Http::SetTransport(nullptr);
    } catch (const std::exception& error) {
        return Complain(error.what());
    }
    SDL_Quit();
    return 0;
}
