/*
 * Tells a sound's format and playing time from its bytes without decoding them. Detect looks at
 * the opening bytes, and Measure then picks the reader for that format. WAV divides the data size
 * by the byte rate, Ogg takes the last page's position, and MP3 adds up its frames one by one. A
 * reader gives nothing when it lacks what it needs for a length.
 */
#include "engine/audio/AudioLength.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace mw {
namespace {

using Bytes = std::span<const std::uint8_t>;

// The range is checked before the bytes are compared, so callers may ask near or past the end and
// simply get false.
bool StartsWith(Bytes bytes, std::size_t at, std::string_view text) {
    return at + text.size() <= bytes.size() && std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

// The lowest byte comes first: 44 AC 00 00 in hex gives 0xAC44, which is 44100. The caller must
// make sure that `count` bytes are there, and 8 is the most that fit.
std::uint64_t LittleEndian(Bytes bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Where the MPEG frames begin: after an ID3v2 tag, whose size is stored seven bits to a byte.
std::size_t SkipId3(Bytes bytes) {
    if (!StartsWith(bytes, 0, "ID3") || bytes.size() < 10) return 0;
    std::size_t size = 0;
    // The top bit of each byte is dropped: 00 00 02 01 gives 2 * 128 + 1 = 257, so the frames
    // begin at 10 + 257 = 267.
    for (std::size_t i = 6; i < 10; ++i) size = size << 7 | (bytes[i] & 0x7F);
    const bool footer = bytes[5] & 0x10;
    return std::min(bytes.size(), 10 + size + (footer ? 10 : 0));
}

struct Frame {
    std::size_t size = 0;
    int samples = 0;
    int sampleRate = 0;
    bool mono = false;
    bool mpeg1 = false;
};

// Reads the four header bytes at `at` and works out the whole frame's size from them. FF FB 90 00
// in hex is MPEG 1, layer III, 128 kbit/s at 44100 Hz: 1152 samples in 144 * 128000 / 44100 = 417
// bytes.
std::optional<Frame> ReadFrame(Bytes bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return std::nullopt;
    const std::uint8_t* h = bytes.data() + at;
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return std::nullopt;
    const int version = (h[1] >> 3) & 3;  // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
    const int layer = 4 - ((h[1] >> 1) & 3);
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    // These values are reserved or give no bit rate to compute a size from. Turning them away also
    // keeps the table lookups below in range and the frame size above zero, which the walk in Mp3
    // needs to move on.
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;

    static constexpr std::array<std::array<int, 15>, 5> kKbps{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG 1, layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG 1, layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG 1, layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG 2 and 2.5, layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG 2 and 2.5, layers II, III
    }};
    static constexpr std::array<int, 3> kRates{44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const int bitrate = kKbps[static_cast<std::size_t>(table)][static_cast<std::size_t>(bitrateIndex)] * 1000;
    // MPEG 2 halves the base rate and MPEG 2.5 quarters it: 44100 becomes 22050 or 11025.
    const int rate = kRates[static_cast<std::size_t>(rateIndex)] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int padding = (h[2] >> 1) & 1;

    Frame frame{.sampleRate = rate, .mono = (h[3] >> 6) == 3, .mpeg1 = mpeg1};
    if (layer == 1) {
        frame.samples = 384;
        const int bytes = (12 * bitrate / rate + padding) * 4;
        frame.size = static_cast<std::size_t>(bytes);
    } else {
        frame.samples = layer == 3 && !mpeg1 ? 576 : 1152;
        const int bytes = frame.samples / 8 * bitrate / rate + padding;
        frame.size = static_cast<std::size_t>(bytes);
    }
    return frame;
}

// An encoder's summary frame ("Xing" or "Info") holds no sound of its own.
bool IsSummaryFrame(Bytes bytes, std::size_t at, const Frame& frame) {
    // The tag sits behind the four header bytes and the side information, whose length depends on
    // version and channels: in MPEG 1 stereo it is at 4 + 32 = 36 bytes into the frame.
    const std::size_t side = frame.mpeg1 ? (frame.mono ? 17 : 32) : (frame.mono ? 9 : 17);
    const std::size_t tag = at + 4 + side;
    return StartsWith(bytes, tag, "Xing") || StartsWith(bytes, tag, "Info");
}

}  // namespace

AudioFormat AudioLength::Detect(Bytes bytes) {
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) return AudioFormat::Wav;
    if (StartsWith(bytes, 0, "OggS")) return AudioFormat::Ogg;
    // An ID3 tag or a single valid header is enough here; Mp3 checks more strictly and may still
    // find no frames.
    if (StartsWith(bytes, 0, "ID3") || ReadFrame(bytes, 0)) return AudioFormat::Mp3;
    return AudioFormat::Unknown;
}

std::optional<double> AudioLength::Measure(Bytes bytes) {
    switch (Detect(bytes)) {
        case AudioFormat::Wav: return Wav(bytes);
        case AudioFormat::Ogg: return Ogg(bytes);
        case AudioFormat::Mp3: return Mp3(bytes);
        case AudioFormat::Unknown: break;
    }
    return std::nullopt;
}

std::optional<double> AudioLength::Wav(Bytes bytes) {
    if (Detect(bytes) != AudioFormat::Wav) return std::nullopt;
    std::uint64_t byteRate = 0;
    // Chunks begin after the 12 bytes of the RIFF header, each with a four-byte name and a
    // four-byte size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (StartsWith(bytes, at, "fmt ") && body + 12 <= bytes.size()) byteRate = LittleEndian(bytes, body + 8, 4);
        if (StartsWith(bytes, at, "data")) {
            // The format chunk has to come before the data, since the length is worked out as soon
            // as the data is met.
            if (byteRate == 0) return std::nullopt;
            // Streamed recordings leave the size open; then the data runs to the end of the file.
            const std::uint64_t present = std::min<std::uint64_t>(size, bytes.size() - body);
            return static_cast<double>(present) / static_cast<double>(byteRate);
        }
        // A chunk of odd size is followed by a padding byte, so size 5 moves on by 6. The cap
        // keeps a huge size from overflowing the position; it merely ends the loop.
        at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), bytes.size()));
    }
    return std::nullopt;
}

std::optional<double> AudioLength::Ogg(Bytes bytes) {
    if (!StartsWith(bytes, 0, "OggS") || bytes.size() < 28) return std::nullopt;
    const std::size_t segments = bytes[26];
    // The page header is 27 bytes plus a table with one byte for each segment; with one segment
    // the first packet starts at 28.
    const std::size_t packet = 27 + segments;
    double rate = 0;
    std::uint64_t skipped = 0;
    if (StartsWith(bytes, packet, "\x01vorbis") && packet + 16 <= bytes.size()) {
        rate = static_cast<double>(LittleEndian(bytes, packet + 12, 4));
    } else if (StartsWith(bytes, packet, "OpusHead") && packet + 12 <= bytes.size()) {
        rate = 48000;  // Opus counts its positions at 48 kHz whatever the input was
        // Opus files say how many samples to drop at the start; they count in the position but are
        // not heard.
        skipped = LittleEndian(bytes, packet + 10, 2);
    }
    if (rate <= 0) return std::nullopt;
    // Searches backwards from the last place where a page header still fits, so the reads below
    // stay in range. The first page, at 0, is left out because it holds only the codec's header.
    for (std::size_t at = bytes.size() - 27; at > 0; --at) {
        if (!StartsWith(bytes, at, "OggS") || bytes[at + 4] != 0) continue;
        const std::uint64_t granule = LittleEndian(bytes, at + 6, 8);
        if (granule == ~std::uint64_t{0}) continue;  // a page on which no packet ends
        // Position 480312 with 312 skipped leaves 480000 samples, or 10 seconds. A position below
        // the skip gives 0, as the unsigned difference would wrap.
        return static_cast<double>(granule > skipped ? granule - skipped : 0) / rate;
    }
    return 0.0;
}

std::optional<double> AudioLength::Mp3(Bytes bytes) {
    std::size_t at = SkipId3(bytes);
    double seconds = 0;
    int frames = 0;
    while (at + 4 <= bytes.size()) {
        if (StartsWith(bytes, at, "TAG")) break;  // the ID3v1 tag at the end
        const auto frame = ReadFrame(bytes, at);
        // A frame must be followed by another or by the end; otherwise this was a stray sync pattern in the data.
        const bool real = frame && (at + frame->size >= bytes.size() || ReadFrame(bytes, at + frame->size) ||
                                    StartsWith(bytes, at + frame->size, "TAG"));
        if (!real) {
            // Moving on by a single byte lets the walk find the next frame after junk or damaged
            // data.
            ++at;
            continue;
        }
        // Only the first frame can be a summary. It is still counted, so a file with nothing else
        // measures 0 seconds rather than nothing.
        if (frames++ > 0 || !IsSummaryFrame(bytes, at, *frame)) {
            seconds += static_cast<double>(frame->samples) / frame->sampleRate;
        }
        // The last frame may be cut short by the end of the file; its full time is counted and the
        // loop ends here.
        at += frame->size;
    }
    if (frames == 0) return std::nullopt;
    return seconds;
}

}  // namespace mw
