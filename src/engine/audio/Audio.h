#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace mw {

class AudioClip;

/// The engine's way to the host's sound output. Without a device every call is quiet and nothing plays. The one
/// music stream is handed out by ticket, so a source can tell whether the music is still its own.
class Audio {
public:
    using Voice = AudioDevice::Voice;
    using Ticket = std::uint64_t;

    static void SetDevice(std::unique_ptr<AudioDevice> device);

    static Voice PlayEffect(AudioClip& clip, bool loop = false);
    static void StopEffect(Voice voice);
    static bool IsPlaying(Voice voice);

    /// Plays `clip` as the music, replacing what played before; gives the ticket of this playing.
    static Ticket PlayMusic(AudioClip& clip, bool loop);
    /// Stops the music if it still plays for `ticket`.
    static void StopMusic(Ticket ticket);
    static bool IsMusicPlaying(Ticket ticket);

    static void SetEffectsVolume(float volume);
    static void SetMusicVolume(float volume);
};

}  // namespace mw
