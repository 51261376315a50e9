/*
 * Plays a clip through Audio and keeps the voice or ticket it got, so that Stop and isPlaying
 * concern this source's own sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/ComponentRegistry.h"

namespace mw {

MW_REGISTER_COMPONENT(AudioSource);

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
    // Setting the same clip again leaves its sound playing.
    if (newClip == clip.Get()) return;
    Stop();
    clip = std::move(newClip);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    // Remembered because `stream` may change while the sound plays, and isPlaying must ask about
    // the kind that was started.
    playingStream_ = stream;
    if (stream) {
        ticket_ = Audio::PlayMusic(*clip.Get(), loop);
    } else {
        voice_ = Audio::PlayEffect(*clip.Get(), loop);
    }
}

void AudioSource::Stop() {
    // The handle not in use is 0 and ignored; clearing both makes a second Stop harmless.
    Audio::StopEffect(std::exchange(voice_, 0));
    Audio::StopMusic(std::exchange(ticket_, 0));
}

bool AudioSource::isPlaying() const {
    return playingStream_ ? Audio::IsMusicPlaying(ticket_) : Audio::IsPlaying(voice_);
}

}  // namespace mw
