// Runs the web transport and sound device in the page and logs what they did, one "check <name> <value>" line
// each, for tests/web/MediaTest.mjs to read. The page's query names the peer to talk to. The sounds are the game's
// own, as the content build writes them, so the browser is seen to decode that format to the length the engine
// reads from it.

#include <functional>
#include <string>
#include <vector>

#include <emscripten.h>
#include <emscripten/console.h>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFiles.h"
#include "engine/core/Resources.h"
#include "engine/net/Http.h"
#include "engine/scene/GameObject.h"
#include "host/web/WebAudioDevice.h"
#include "host/web/WebHttpTransport.h"

namespace {

void Report(std::string_view name, std::string_view value) {
    emscripten_console_log(fmt::format("check {} {}", name, value).c_str());
}

struct Check {
    mw::HttpRequestPtr get;
    mw::HttpRequestPtr post;
    mw::HttpRequestPtr missing;
    mw::HttpRequestPtr refused;
    mw::AudioSource* effect = nullptr;
    mw::AudioSource* music = nullptr;
    mw::AudioSource* download = nullptr;
    int frames = 0;
    bool reported = false;
};

Check check;

void Frame() {
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    ++check.frames;
    if (check.frames == 20) {
        Report("effect-playing", check.effect->isPlaying() ? "yes" : "no");
        Report("download-playing", check.download->isPlaying() ? "yes" : "no");
    }
    if (check.frames == 21) {
        check.effect->Stop();
        Report("effect-stopped", check.effect->isPlaying() ? "no" : "yes");
        Report("music-playing", check.music->isPlaying() ? "yes" : "no");
    }
    const bool answered =
        check.get->IsDone() && check.post->IsDone() && check.missing->IsDone() && check.refused->IsDone();
    if (check.reported || !answered || check.frames < 22) return;
    check.reported = true;
    Report("get", fmt::format("{} {}", check.get->Status(), check.get->Text()));
    Report("post", fmt::format("{} {}", check.post->Status(), check.post->Text()));
    Report("missing", fmt::format("{} {} {}", check.missing->Status(), check.missing->Error(), check.missing->Text()));
    Report("refused", fmt::format("{} {}", check.refused->Status(), check.refused->Error().empty() ? "" : "error"));
    Report("done", "");
}

}  // namespace

int main() {
    mw::Http::SetTransport(std::make_unique<mw::WebHttpTransport>());
    auto device = mw::WebAudioDevice::Open();
    Report("audio", device ? "yes" : "no");
    if (device) mw::Audio::SetDevice(std::move(device));

    check.get = mw::Http::Get("/text");
    auto post = std::make_shared<mw::HttpRequest>(mw::HttpMethod::Post, "/echo", "{\"a\":1}", "application/json");
    post->SetHeader("appId", "marrowick");
    check.post = mw::Http::Send(post);
    check.missing = mw::Http::Get("/missing");
    check.refused = mw::Http::Get("http://127.0.0.1:1/");

    mw::Resources::SetRoot("/content");
    const auto click = mw::AudioClip::Load("Sounds/" MARROWICK_CHECK_EFFECT);
    const auto track = mw::AudioClip::Load("Sounds/" MARROWICK_CHECK_TRACK);
    if (!click || !track) {
        Report("sounds", "missing");
        return 1;
    }
    Report("effect-length", fmt::format("{:.4f}", click->length()));
    Report("music-length", fmt::format("{:.4f}", track->length()));

    auto& effect = mw::GameObject::Create("Click").AddComponent<mw::AudioSource>();
    effect.SetClip(click);
    effect.loop = true;
    effect.Play();
    check.effect = &effect;
    auto& music = mw::GameObject::Create("BgSound").AddComponent<mw::AudioSource>();
    music.stream = true;
    music.SetClip(track);
    music.Play();
    check.music = &music;
    // A downloaded track, played as an effect: MP3 through the page's decoder.
    auto& download = mw::GameObject::Create("Download").AddComponent<mw::AudioSource>();
    download.SetClip(mw::AudioClip::FromMp3(mw::testing_sounds::Mp3(400), "download"));
    download.loop = true;
    download.Play();
    check.download = &download;

    emscripten_set_main_loop(&Frame, 0, false);
    return 0;
}
