#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"

namespace mw {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetStream(bool stream) {
    if (stream == stream_) return;
    Stop();
    stream_ = stream;
}

void AudioSource::Play() {
    Stop();
    if (!clip_) return;
    if (stream_) {
        ticket_ = Audio::PlayMusic(*clip_, loop_);
    } else {
        voice_ = Audio::PlayEffect(*clip_, loop_);
    }
}

void AudioSource::Stop() {
    Audio::StopEffect(std::exchange(voice_, 0));
    Audio::StopMusic(std::exchange(ticket_, 0));
}

bool AudioSource::isPlaying() const { return stream_ ? Audio::IsMusicPlaying(ticket_) : Audio::IsPlaying(voice_); }

}  // namespace mw
