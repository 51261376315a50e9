#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace mw {

enum class AudioFormat { Unknown, Wav, Ogg, Mp3 };

/// Reads how long a sound file plays from its headers alone, so that clip lengths are known even on a machine with
/// no sound device: WAV from its format and data chunks, Ogg Vorbis and Opus from the last page's sample position,
/// MP3 by walking its frame headers (which also serves files of varying bit rate).
class AudioLength {
public:
    static AudioFormat Detect(std::span<const std::uint8_t> bytes);
    /// Seconds, or nothing when the bytes are no sound file this knows.
    static std::optional<double> Measure(std::span<const std::uint8_t> bytes);
    static std::optional<double> Wav(std::span<const std::uint8_t> bytes);
    static std::optional<double> Ogg(std::span<const std::uint8_t> bytes);
    static std::optional<double> Mp3(std::span<const std::uint8_t> bytes);
};

}  // namespace mw
