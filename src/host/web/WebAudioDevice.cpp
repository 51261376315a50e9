/*
 * Plays sound through the browser: effects as decoded buffers in Web Audio, music as one audio
 * element fed from a blob. The C++ methods are thin calls into the EM_JS functions, which share
 * the state in Module.marrowickAudio. OpenAudio creates that state, so a device exists only after
 * it succeeded. Browsers hold sound back until the user acts, so the listeners it adds resume the
 * context and any music still wanted.
 */
#include "host/web/WebAudioDevice.h"

#include <cstdint>

#include <emscripten.h>

#include "engine/audio/AudioClip.h"

namespace mw {
namespace {

// The page's side of the device lives in Module.marrowickAudio; clips and voices are named by number. The code
// formatter knows no JavaScript, so it keeps out of these.
// clang-format off
EM_JS(int, OpenAudio, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const context = new Context();
    const effects = context.createGain();
    effects.connect(context.destination);
    const audio =
        {context, effects, buffers: new Map(), waiting: new Map(), voices: new Map(), music: null, musicVolume: 1};
    Module.marrowickAudio = audio;
    const wake = () => {
        if (context.state !== 'running') context.resume();
        if (audio.music && audio.music.wanted && audio.music.element.paused)
            audio.music.element.play().catch(() => {});
    };
    for (const name of ['pointerdown', 'touchend', 'keydown']) document.addEventListener(name, wake, true);
    return 1;
});

// The entry in `buffers` tells the clip's state: null while decoding, false after a failure, else
// the sound. slice copies the bytes out of the program's memory, which is needed because
// decodeAudioData takes its buffer over. Once the result is in, the starts that waited for it run
// in the order they were asked for.
EM_JS(void, DecodeClip, (int clip, const std::uint8_t* data, int size), {
    const audio = Module.marrowickAudio;
    const bytes = HEAPU8.slice(data, data + size);
    audio.buffers.set(clip, null);
    const settle = (buffer) => {
        audio.buffers.set(clip, buffer);
        const waiting = audio.waiting.get(clip) || [];
        audio.waiting.delete(clip);
        for (const start of waiting) start();
    };
    audio.context.decodeAudioData(bytes.buffer).then(settle, (error) => {
        console.warn('A sound could not be decoded: ' + error);
        settle(false);
    });
});

// Runs from a clip's destructor, whose time is not fixed, so this one checks that the page's state
// exists.
EM_JS(void, ForgetClip, (int clip), {
    const audio = Module.marrowickAudio;
    if (audio) audio.buffers.delete(clip);
});

// The voice is registered at once, even if its clip is still decoding. `start` then checks that
// the same entry is still there: a voice stopped in the meantime stays silent, and one whose clip
// failed to decode is dropped.
EM_JS(void, PlayClip, (int clip, double voice, int loop), {
    const audio = Module.marrowickAudio;
    const entry = {node: null};
    audio.voices.set(voice, entry);
    const start = () => {
        const buffer = audio.buffers.get(clip);
        if (!buffer || audio.voices.get(voice) !== entry) return audio.voices.delete(voice);
        const node = audio.context.createBufferSource();
        node.buffer = buffer;
        node.loop = !!loop;
        node.connect(audio.effects);
        node.onended = () => {
            if (audio.voices.get(voice) === entry) audio.voices.delete(voice);
        };
        entry.node = node;
        node.start();
    };
    if (audio.buffers.get(clip) === null) {
        // Several voices may wait for one clip, so each clip has a list.
        if (!audio.waiting.has(clip)) audio.waiting.set(clip, []);
        audio.waiting.get(clip).push(start);
    } else {
        start();
    }
});

// Deleting the voice is enough to cancel one that has no node yet, because its waiting start will
// no longer find the entry.
EM_JS(void, StopVoice, (double voice), {
    const audio = Module.marrowickAudio;
    const entry = audio.voices.get(voice);
    audio.voices.delete(voice);
    if (entry && entry.node) entry.node.stop();
});

// A voice that waits for its clip counts as playing too.
EM_JS(int, VoicePlaying, (double voice), { return Module.marrowickAudio.voices.has(voice) ? 1 : 0; });

// Replaces whatever music there was. `wanted` says that the music should sound, even while the
// browser refuses to play it; the end of the track or an error clears it.
EM_JS(void, PlayStream, (const std::uint8_t* data, int size, const char* type, int loop), {
    const audio = Module.marrowickAudio;
    if (audio.music) {
        audio.music.element.pause();
        // A blob's memory stays in use until its URL is revoked.
        URL.revokeObjectURL(audio.music.url);
    }
    const url = URL.createObjectURL(new Blob([HEAPU8.slice(data, data + size)], {type: UTF8ToString(type)}));
    const element = new Audio(url);
    element.loop = !!loop;
    element.volume = audio.musicVolume;
    const music = {element, url, wanted: true};
    element.onended = () => { music.wanted = false; };
    element.onerror = () => { music.wanted = false; };
    audio.music = music;
    element.play().catch(() => {});  // before the first touch the browser refuses; the touch starts it
});

EM_JS(void, StopStream, (), {
    const audio = Module.marrowickAudio;
    if (!audio.music) return;
    audio.music.element.pause();
    URL.revokeObjectURL(audio.music.url);
    audio.music = null;
});

// Answers by `wanted` rather than by the element, so music held back until the first touch is not
// taken for finished.
EM_JS(int, StreamPlaying, (), {
    const music = Module.marrowickAudio.music;
    return music && music.wanted ? 1 : 0;
});

// A negative value leaves that volume alone, which lets one function serve both setters.
EM_JS(void, SetVolumes, (double effects, double music), {
    const audio = Module.marrowickAudio;
    if (effects >= 0) audio.effects.gain.value = effects;
    if (music >= 0) {
        // Remembered for the next PlayStream, since each piece of music gets a new element.
        audio.musicVolume = music;
        if (audio.music) audio.music.element.volume = music;
    }
});

// clang-format on

// What the device keeps with a clip: the number its decoded sound has on the page.
struct WebClip {
    int id;
    ~WebClip() { ForgetClip(id); }
};

// The first call for a clip numbers it and starts decoding; later calls find the number in
// deviceData, so a clip is decoded once however often it plays. The page's entry goes when the
// last owner of the WebClip does.
int ClipId(AudioClip& clip) {
    if (clip.deviceData) return std::static_pointer_cast<WebClip>(clip.deviceData)->id;
    static int lastClip = 0;
    auto made = std::make_shared<WebClip>(++lastClip);
    clip.deviceData = made;
    DecodeClip(made->id, clip.bytes().data(), static_cast<int>(clip.bytes().size()));
    return made->id;
}

const char* MimeType(AudioFormat format) {
    static constexpr std::pair<AudioFormat, const char*> kTypes[] = {
        {AudioFormat::Wav, "audio/wav"}, {AudioFormat::Ogg, "audio/ogg"}, {AudioFormat::Mp3, "audio/mpeg"}};
    for (const auto& [known, type] : kTypes) {
        if (known == format) return type;
    }
    // An unlisted format is still handed over, under the general type for bytes.
    return "application/octet-stream";
}

}  // namespace

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open() {
    // Null tells the caller that the browser has no Web Audio.
    if (!OpenAudio()) return nullptr;
    return std::unique_ptr<WebAudioDevice>(new WebAudioDevice());
}

AudioDevice::Voice WebAudioDevice::PlayEffect(AudioClip& clip, bool loop) {
    const int id = ClipId(clip);
    // Voices cross to the page as doubles, JavaScript's own number type, which hold whole numbers
    // exactly up to 2^53.
    PlayClip(id, static_cast<double>(++lastVoice_), loop);
    return lastVoice_;
}

void WebAudioDevice::StopEffect(Voice voice) { StopVoice(static_cast<double>(voice)); }

bool WebAudioDevice::IsPlaying(Voice voice) const { return VoicePlaying(static_cast<double>(voice)) != 0; }

void WebAudioDevice::PlayMusic(AudioClip& clip, bool loop) {
    PlayStream(clip.bytes().data(), static_cast<int>(clip.bytes().size()), MimeType(clip.format()), loop);
}

void WebAudioDevice::StopMusic() { StopStream(); }

bool WebAudioDevice::IsMusicPlaying() const { return StreamPlaying() != 0; }

void WebAudioDevice::SetEffectsVolume(float volume) { SetVolumes(volume, -1); }

void WebAudioDevice::SetMusicVolume(float volume) { SetVolumes(-1, volume); }

}  // namespace mw
