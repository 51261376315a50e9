/*
 * Feeds sound files made in memory to the length reader and compares the seconds it finds with
 * lengths worked out from sample counts. It covers the supported formats, MPEG frames after junk,
 * and data that is empty, foreign or cut short.
 */
#include <gtest/gtest.h>

#include "SoundFiles.h"
#include "engine/audio/AudioLength.h"

namespace mw {
namespace {

namespace sounds = testing_sounds;

TEST(AudioLength, ReadsEachFormatFromItsHeaders) {
    // An MP3 frame here holds 1152 samples, so 100 frames at 44100 Hz last about 2.61 s, and a
    // summary frame adds no time. The Opus position counts 48 kHz samples including 312 to skip at
    // the start, which leaves exactly 2 s.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        AudioFormat format;
        double seconds;
    } cases[] = {
        {"wav", sounds::Wav(1.5), AudioFormat::Wav, 1.5},
        {"mp3", sounds::Mp3(100), AudioFormat::Mp3, 100 * 1152 / 44100.0},
        {"mp3 with a summary frame", sounds::Mp3(100, true), AudioFormat::Mp3, 100 * 1152 / 44100.0},
        {"vorbis", sounds::Ogg(false, std::uint64_t{44100} * 3), AudioFormat::Ogg, 3},
        {"opus", sounds::Ogg(true, 48000 * 2 + 312), AudioFormat::Ogg, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AudioLength::Detect(c.bytes), c.format) << c.name;
        const auto seconds = AudioLength::Measure(c.bytes);
        ASSERT_TRUE(seconds) << c.name;
        EXPECT_NEAR(*seconds, c.seconds, 1e-6) << c.name;
    }
}

TEST(AudioLength, MpegFramesOfOtherVersionsAndStrayBytes) {
    // MPEG 2 layer III at 64 kbit/s and 22.05 kHz: 576 samples in 208 bytes a frame.
    std::vector<std::uint8_t> mpeg2;
    for (int i = 0; i < 50; ++i) {
        const std::size_t start = mpeg2.size();
        mpeg2.insert(mpeg2.end(), {0xFF, 0xF3, 0x80, 0xC0});
        // Pads the four header bytes to the full frame, 72 * 64000 / 22050 = 208.98 cut to 208, so
        // the next header starts where the reader looks for it.
        mpeg2.resize(start + 208, 0);
    }
    EXPECT_NEAR(*AudioLength::Mp3(mpeg2), 50 * 576 / 22050.0, 1e-6);

    // Junk holding a sync pattern before the first frame is skipped.
    std::vector<std::uint8_t> junk{0x00, 0xFF, 0xFB, 0x13, 0x37};
    junk.insert(junk.end(), mpeg2.begin(), mpeg2.end());
    EXPECT_NEAR(*AudioLength::Mp3(junk), 50 * 576 / 22050.0, 1e-6);
}

TEST(AudioLength, RefusesWhatIsNoSound) {
    const std::vector<std::uint8_t> empty;
    const std::vector<std::uint8_t> text{'<', 'h', 't', 'm', 'l', '>'};
    const std::vector<std::uint8_t> wav = sounds::Wav(1);
    // A RIFF header takes 12 bytes and a chunk header 8, so the cut comes before the content of
    // the first chunk.
    const std::vector<std::uint8_t> cutWav(wav.begin(), wav.begin() + 20);
    for (const auto* bytes : {&empty, &text, &cutWav}) {
        EXPECT_FALSE(AudioLength::Measure(*bytes));
        EXPECT_FALSE(AudioLength::Mp3(*bytes));
    }
    // A download cut short still counts what arrived.
    std::vector<std::uint8_t> cutMp3 = sounds::Mp3(100);
    // Half of 2.61 s is about 1.31 s, which the two bounds below enclose while ruling out the full
    // length.
    cutMp3.resize(cutMp3.size() / 2);
    EXPECT_GT(*AudioLength::Measure(cutMp3), 1.0);
    EXPECT_LT(*AudioLength::Measure(cutMp3), 1.4);
}

}  // namespace
}  // namespace mw
