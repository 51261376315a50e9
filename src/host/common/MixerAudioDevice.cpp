/*
 * Maps the engine's voices onto SDL_mixer's numbered channels and plays one piece of music beside
 * them. PlayEffect gets the clip's decoded chunk, lets the mixer choose a channel and notes there
 * which voice holds it; StopEffect and IsPlaying search those notes. The memory being played
 * belongs to the entries in `channels_` and to `music_`, so sound must be halted before either is
 * let go.
 */
#include "host/common/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace mw {
namespace {

constexpr int kChannels = 32;

// 0.5 gives 64 of 128. The clamp also matters below zero, since the mixer takes a negative volume
// as a query and changes nothing.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// What the device keeps with a clip, so that it is decoded once. A clip that cannot be decoded keeps no chunk, and
// is not tried again.
struct Decoded {
    std::shared_ptr<Mix_Chunk> chunk;
};

std::shared_ptr<Mix_Chunk> ChunkOf(AudioClip& clip) {
    if (clip.deviceData) return std::static_pointer_cast<Decoded>(clip.deviceData)->chunk;
    auto decoded = std::make_shared<Decoded>();
    // Attached before decoding, so that a failure leaves an empty entry which the first line finds
    // next time.
    clip.deviceData = decoded;
    const auto& bytes = clip.bytes();
    // Closed here: the mixer does not close what it was given when it fails early.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (!chunk) {
        Log::Warning("MixerAudioDevice cannot decode {}: {}", clip.name(), Mix_GetError());
        return nullptr;
    }
    // The clip and the channels playing it share the chunk; the last of them to let go frees it.
    decoded->chunk = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
    return decoded->chunk;
}

}  // namespace

struct MixerAudioDevice::Channel {
    Voice voice = 0;
    std::shared_ptr<Mix_Chunk> chunk;  // kept while it may still be mixed
};

struct MixerAudioDevice::Music {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // the stream reads them while it plays
    Mix_Music* stream = nullptr;
    // The body runs before the members are destroyed, so the stream is freed while its bytes still
    // exist.
    ~Music() {
        if (stream) Mix_FreeMusic(stream);
    }
};

// Each failure undoes the steps already taken, in reverse order.
std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No sound: {}", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info("No sound: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::MixerAudioDevice() : channels_(kChannels) {}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback stops first, then the music and the channels' chunks are released, and the audio
    // closes after that.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_.reset();
    channels_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice MixerAudioDevice::PlayEffect(AudioClip& clip, bool loop) {
    auto chunk = ChunkOf(clip);
    if (!chunk) return 0;
    // The first -1 asks for any free channel. As a loop count, -1 repeats without end and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
        Log::Debug("MixerAudioDevice no free channel for {}", clip.name());
        return 0;
    }
    // The mixer gave out this channel as free, so the chunk noted here before is no longer playing
    // and can go. Voices count up from 1, which leaves 0 to mean that nothing plays.
    channels_[static_cast<std::size_t>(channel)] = {++lastVoice_, std::move(chunk)};
    return lastVoice_;
}

void MixerAudioDevice::StopEffect(Voice voice) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        // Once a channel is reused its old voice matches nothing, so a stale voice cannot stop the
        // newer sound.
        if (channels_[i].voice == voice) Mix_HaltChannel(static_cast<int>(i));
    }
}

bool MixerAudioDevice::IsPlaying(Voice voice) const {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == voice) return Mix_Playing(static_cast<int>(i)) != 0;
    }
    return false;
}

void MixerAudioDevice::PlayMusic(AudioClip& clip, bool loop) {
    StopMusic();
    auto music = std::make_unique<Music>();
    music->bytes = clip.sharedBytes();
    // The final 1 hands the source over to the mixer, which closes it; the bytes stay with
    // `music`.
    music->stream = Mix_LoadMUS_RW(SDL_RWFromConstMem(music->bytes->data(), static_cast<int>(music->bytes->size())), 1);
    if (!music->stream) return Log::Warning("MixerAudioDevice cannot stream {}: {}", clip.name(), Mix_GetError());
    if (Mix_PlayMusic(music->stream, loop ? -1 : 0) != 0) {
        return Log::Warning("MixerAudioDevice cannot play {}: {}", clip.name(), Mix_GetError());
    }
    // Reached only when playback has begun. On the earlier returns the local `music` frees itself
    // and `music_` stays empty.
    music_ = std::move(music);
}

void MixerAudioDevice::StopMusic() {
    Mix_HaltMusic();
    music_.reset();
}

bool MixerAudioDevice::IsMusicPlaying() const { return music_ && Mix_PlayingMusic() != 0; }

// -1 addresses all channels, and the level stays on them for effects started later.
void MixerAudioDevice::SetEffectsVolume(float volume) { Mix_Volume(-1, MixerVolume(volume)); }

void MixerAudioDevice::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

}  // namespace mw
