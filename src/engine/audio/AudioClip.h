#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioLength.h"

namespace mw {

/// A sound as the game hands it around: a name, the encoded file (WAV, Ogg or MP3) and how long it plays. The sound
/// device decodes it when it is first played and keeps what it made in `deviceData`.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::uint8_t> bytes);

    /// A built-in sound by resource path without extension ("Sounds/ButtonClick"), looked for as .ogg, .wav and .mp3
    /// in that order; a path with its extension is taken as it is. Nothing when there is no such file or it is no
    /// sound.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    /// A downloaded MP3; nothing when the bytes hold no MPEG audio frames.
    static std::shared_ptr<AudioClip> FromMp3(std::vector<std::uint8_t> bytes, std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Seconds; 0 when the headers did not tell.
    float length() const { return length_; }
    AudioFormat format() const { return format_; }
    const std::vector<std::uint8_t>& bytes() const { return *bytes_; }
    /// Shared so that a stream that plays the clip can keep the bytes alive by itself.
    const std::shared_ptr<const std::vector<std::uint8_t>>& sharedBytes() const { return bytes_; }

    /// What the sound device made of the clip; it alone reads and writes it.
    std::shared_ptr<void> deviceData;

private:
    std::string name_;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    AudioFormat format_;
    float length_ = 0;
};

}  // namespace mw
