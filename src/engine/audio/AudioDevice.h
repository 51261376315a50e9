#pragma once

#include <cstdint>

namespace mw {

class AudioClip;

/// What the host's sound output offers: any number of effects at once, and one music stream. A host without sound
/// installs none, and `Audio` then plays nothing while clips still know their lengths.
class AudioDevice {
public:
    /// Names one playing of an effect; 0 is none. A voice that ended is never reused for another.
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;
    /// Starts `clip` at once from its beginning; 0 when it cannot be played.
    virtual Voice PlayEffect(AudioClip& clip, bool loop) = 0;
    virtual void StopEffect(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    /// Replaces whatever music was playing.
    virtual void PlayMusic(AudioClip& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    /// From 0 (silent) to 1.
    virtual void SetEffectsVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace mw
