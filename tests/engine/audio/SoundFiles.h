#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

// Small sound files made on the spot, for tests that need real headers.
namespace mw::testing_sounds {

inline void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

/// A 16-bit mono sine tone with an extra chunk before the data, as editors write them; `oddChunk` gives that chunk
/// an odd size and so a byte of padding, which some readers miss.
inline std::vector<std::uint8_t> Wav(double seconds, int rate = 8000, bool oddChunk = true) {
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::uint8_t> out;
    PutText(out, "RIFF");
    PutLittleEndian(out, 4 + 24 + 10 + 8 + samples * 2, 4);
    PutText(out, "WAVEfmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, static_cast<std::uint64_t>(rate) * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    PutText(out, "JUNK");
    PutLittleEndian(out, oddChunk ? 1 : 2, 4);
    out.push_back('x');
    out.push_back(0);
    PutText(out, "data");
    PutLittleEndian(out, std::uint64_t{samples} * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto value = static_cast<std::int16_t>(8000 * std::sin(i * 0.3));
        PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

/// `frames` silent MPEG 1 layer III frames at 128 kbit/s and 44.1 kHz (417 bytes each, some padded to 418), after
/// an ID3v2 tag and optionally an encoder's summary frame.
inline std::vector<std::uint8_t> Mp3(int frames, bool summary = false) {
    std::vector<std::uint8_t> out;
    PutText(out, "ID3");
    out.insert(out.end(), {4, 0, 0, 0, 0, 1, 0});  // a tag of 128 bytes
    out.resize(out.size() + 128, 0);
    const auto frame = [&](bool padded, std::string_view tag) {
        const std::size_t start = out.size();
        out.insert(out.end(), {0xFF, 0xFB, static_cast<std::uint8_t>(padded ? 0x92 : 0x90), 0x00});
        out.resize(start + 4 + 32, 0);
        PutText(out, tag);
        out.resize(start + (padded ? 418 : 417), 0);
    };
    if (summary) frame(false, "Info");
    for (int i = 0; i < frames; ++i) frame(i % 3 == 0, "");
    PutText(out, "TAG");
    out.resize(out.size() + 125, 0);
    return out;
}

/// An Ogg stream of two pages: the identification header and one page of audio ending at sample `granule`.
inline std::vector<std::uint8_t> Ogg(bool opus, std::uint64_t granule, int rate = 44100) {
    std::vector<std::uint8_t> out;
    const auto page = [&](std::uint64_t position, const std::vector<std::uint8_t>& packet) {
        PutText(out, "OggS");
        out.push_back(0);
        out.push_back(0);
        PutLittleEndian(out, position, 8);
        PutLittleEndian(out, 1, 4);
        PutLittleEndian(out, 0, 4);
        PutLittleEndian(out, 0, 4);  // no checksum: nothing here checks it
        out.push_back(1);
        out.push_back(static_cast<std::uint8_t>(packet.size()));
        out.insert(out.end(), packet.begin(), packet.end());
    };
    std::vector<std::uint8_t> header;
    if (opus) {
        PutText(header, "OpusHead");
        header.push_back(1);
        header.push_back(2);
        PutLittleEndian(header, 312, 2);  // samples to skip at the start
        PutLittleEndian(header, rate, 4);
    } else {
        header.push_back(1);
        PutText(header, "vorbis");
        PutLittleEndian(header, 0, 4);
        header.push_back(2);
        PutLittleEndian(header, rate, 4);
    }
    header.resize(30, 0);
    page(0, header);
    page(granule, std::vector<std::uint8_t>(100, 0x55));
    return out;
}

}  // namespace mw::testing_sounds
