/*
 * Hands sound calls to the device, and remembers the volumes and the latest music ticket itself,
 * so they hold with or without one. PlayMusic numbers each playing. StopMusic and IsMusicPlaying
 * heed only the latest number, so a source whose music was replaced cannot stop the music that
 * followed. A voice or ticket of 0 means none.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace mw {
namespace {

struct State {
    std::unique_ptr<AudioDevice> device;
    Audio::Ticket music = 0;  // the ticket of the music that was started last
    Audio::Ticket nextTicket = 1;
    float effectsVolume = 1;
    float musicVolume = 1;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    State& s = state();
    s.device = std::move(device);
    // Music begun on the former device is over, so tickets given out before now match nothing.
    s.music = 0;
    if (!s.device) return;
    // Volumes chosen while there was no device, or for the former one, reach the new one here.
    s.device->SetEffectsVolume(s.effectsVolume);
    s.device->SetMusicVolume(s.musicVolume);
}

Audio::Voice Audio::PlayEffect(AudioClip& clip, bool loop) {
    auto& device = state().device;
    return device ? device->PlayEffect(clip, loop) : 0;
}

void Audio::StopEffect(Voice voice) {
    if (auto& device = state().device; device && voice) device->StopEffect(voice);
}

bool Audio::IsPlaying(Voice voice) {
    auto& device = state().device;
    return device && voice && device->IsPlaying(voice);
}

Audio::Ticket Audio::PlayMusic(AudioClip& clip, bool loop) {
    State& s = state();
    s.music = s.nextTicket++;
    if (s.device) s.device->PlayMusic(clip, loop);
    return s.music;
}

void Audio::StopMusic(Ticket ticket) {
    State& s = state();
    // If one source got ticket 1 and another then got 2, stopping 1 does nothing and stopping 2
    // ends the music.
    if (!ticket || ticket != s.music) return;
    s.music = 0;
    if (s.device) s.device->StopMusic();
}

bool Audio::IsMusicPlaying(Ticket ticket) {
    const State& s = state();
    return ticket && ticket == s.music && s.device && s.device->IsMusicPlaying();
}

void Audio::SetEffectsVolume(float volume) {
    State& s = state();
    s.effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (s.device) s.device->SetEffectsVolume(s.effectsVolume);
}

void Audio::SetMusicVolume(float volume) {
    State& s = state();
    s.musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (s.device) s.device->SetMusicVolume(s.musicVolume);
}

}  // namespace mw
