#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace mw {

/// Sound on the desktop through SDL_mixer: effects are decoded whole on first use and mixed on 32 channels; music
/// streams from the clip's bytes in memory, so a downloaded MP3 plays without touching the disk.
class MixerAudioDevice : public AudioDevice {
public:
    /// The device, or nothing when no sound output opens (no sound card, no server): the game then runs silent.
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    Voice PlayEffect(AudioClip& clip, bool loop) override;
    void StopEffect(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void PlayMusic(AudioClip& clip, bool loop) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetEffectsVolume(float volume) override;
    void SetMusicVolume(float volume) override;

private:
    struct Channel;
    struct Music;
    MixerAudioDevice();

    std::vector<Channel> channels_;
    std::unique_ptr<Music> music_;
    Voice lastVoice_ = 0;
};

}  // namespace mw
