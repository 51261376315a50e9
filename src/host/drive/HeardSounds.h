#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

// The script host's sound output: it plays nothing, but keeps account of every effect and track that the game
// starts, in order, so that a script can check what a player would hear. An effect plays for its clip's length of
// real time; music plays until it is stopped or replaced.
namespace mw {

class HeardSounds : public AudioDevice {
public:
    struct Heard {
        std::string name;
        bool music = false;
    };

    Voice PlayEffect(AudioClip& clip, bool loop) override;
    void StopEffect(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void PlayMusic(AudioClip& clip, bool loop) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override { return musicPlaying_; }
    void SetEffectsVolume(float) override {}
    void SetMusicVolume(float) override {}

    /// Everything started so far, the oldest first.
    const std::vector<Heard>& heard() const { return heard_; }

private:
    struct Playing {
        Voice voice;
        double ends;  // real seconds since start-up; never for a loop
    };
    void Started(const AudioClip& clip, bool music);

    std::vector<Heard> heard_;
    std::vector<Playing> playing_;
    Voice next_ = 0;
    bool musicPlaying_ = false;
};

}  // namespace mw
