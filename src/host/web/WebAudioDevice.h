#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace mw {

/// Sound in the browser: effects through Web Audio, decoded once per clip on first use (a first play starts as soon
/// as the decoding is done), and the music through one audio element that streams the clip's bytes. Browsers keep
/// a page silent until the player first touches it; sound that was asked for before then starts at that touch.
class WebAudioDevice : public AudioDevice {
public:
    /// The device, or nothing when the browser has no Web Audio.
    static std::unique_ptr<WebAudioDevice> Open();

    Voice PlayEffect(AudioClip& clip, bool loop) override;
    void StopEffect(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void PlayMusic(AudioClip& clip, bool loop) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetEffectsVolume(float volume) override;
    void SetMusicVolume(float volume) override;

private:
    WebAudioDevice() = default;

    Voice lastVoice_ = 0;
};

}  // namespace mw
