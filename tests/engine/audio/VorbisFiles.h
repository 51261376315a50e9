#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include <vorbis/vorbisfile.h>

// Decoding Ogg Vorbis files in tests, and the measure of how smoothly a loop joins.
namespace mw::testing_sounds {

struct Decoded {
    long rate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved
    std::size_t frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

/// The file's bytes as the decoder reads them, front to back.
struct VorbisReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;

    static std::size_t Read(void* into, std::size_t size, std::size_t count, void* source) {
        auto& reader = *static_cast<VorbisReader*>(source);
        const std::size_t n = std::min(size * count, reader.bytes.size() - reader.at);
        std::memcpy(into, reader.bytes.data() + reader.at, n);
        reader.at += n;
        return size ? n / size : 0;
    }
};

/// Every frame that a player's decoder gives for the file; nothing when it is no Vorbis stream.
inline std::optional<Decoded> DecodeVorbis(std::span<const std::uint8_t> bytes) {
    VorbisReader reader{bytes};
    const ov_callbacks callbacks{&VorbisReader::Read, nullptr, nullptr, nullptr};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
    Decoded out;
    const vorbis_info* info = ov_info(&file, -1);
    out.rate = info->rate;
    out.channels = info->channels;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames < 0) {
            ov_clear(&file);
            return std::nullopt;
        }
        if (frames == 0) break;
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    return out;
}

/// How a loop joins in one channel: the step from its last frame back to its first, and the step between
/// neighbouring frames that only one in a thousand inside it exceeds.
struct Seam {
    float step = 0, ordinary = 0;
};

inline Seam MeasureSeam(const std::vector<float>& samples, int channels, int channel) {
    const auto stride = static_cast<std::size_t>(channels);
    const auto first = static_cast<std::size_t>(channel);
    std::vector<float> steps;
    for (std::size_t i = first + stride; i < samples.size(); i += stride)
        steps.push_back(std::abs(samples[i] - samples[i - stride]));
    if (steps.empty()) return {};
    const auto rank = static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
    std::ranges::nth_element(steps, steps.begin() + rank);
    return {std::abs(samples[first] - samples[samples.size() - stride + first]), steps[static_cast<std::size_t>(rank)]};
}

}  // namespace mw::testing_sounds
