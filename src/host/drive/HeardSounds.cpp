/*
 * Records each effect and track as it starts, and tells whether an effect still sounds by
 * comparing its reckoned end with real time.
 */
#include "host/drive/HeardSounds.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace mw {

void HeardSounds::Started(const AudioClip& clip, bool music) {
    Log::Debug("{} {}", music ? "Music" : "Sound", clip.name());
    heard_.push_back({clip.name(), music});
}

AudioDevice::Voice HeardSounds::PlayEffect(AudioClip& clip, bool loop) {
    Started(clip, false);
    // A loop ends at infinity, so it plays until StopEffect removes it; a 2-second clip started at
    // 10 has stopped at 12.
    const double ends = loop ? std::numeric_limits<double>::infinity() : Time::realtimeSinceStartup() + clip.length();
    // Counting up before use makes the first voice 1.
    playing_.push_back({++next_, ends});
    return next_;
}

void HeardSounds::StopEffect(Voice voice) {
    std::erase_if(playing_, [voice](const Playing& playing) { return playing.voice == voice; });
}

bool HeardSounds::IsPlaying(Voice voice) const {
    return std::ranges::any_of(playing_, [voice](const Playing& playing) {
        return playing.voice == voice && playing.ends > Time::realtimeSinceStartup();
    });
}

void HeardSounds::PlayMusic(AudioClip& clip, bool) {
    Started(clip, true);
    musicPlaying_ = true;
}

void HeardSounds::StopMusic() { musicPlaying_ = false; }

}  // namespace mw
