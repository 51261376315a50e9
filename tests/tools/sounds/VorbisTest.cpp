#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "Vorbis.h"
#include "engine/audio/VorbisFiles.h"

namespace mw::sounds {
namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A loop of `frames` frames, music-like: a low tone with bright partials above it, each a whole number of cycles
/// long so that the loop joins smoothly, and started off zero so that a coder that drops or shifts frames at either
/// end shows at the seam. The right channel has other phases, so swapped channels show too.
struct Loop {
    Samples left, right;
    explicit Loop(std::size_t frames) : left(frames), right(frames) {
        static constexpr struct {
            double hz, level;
        } kPartials[] = {{110, 0.25}, {440, 0.15}, {1760, 0.08}, {3520, 0.04}};
        const double n = static_cast<double>(frames);
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = 2 * kPi * static_cast<double>(i) / n;
            double l = 0, r = 0;
            for (const auto& partial : kPartials) {
                const double cycles = std::max(1.0, std::round(partial.hz * n / kRate));
                l += partial.level * std::cos(cycles * t);
                r += partial.level * std::sin(cycles * t + 1);
            }
            left[i] = static_cast<float>(l);
            right[i] = static_cast<float>(r);
        }
    }
};

/// The signal's power over that of its difference to the decoded sound, in dB.
double SignalToNoise(const Samples& original, const std::vector<float>& interleaved, int channel) {
    double signal = 0, noise = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        const double decoded = interleaved[2 * i + static_cast<std::size_t>(channel)];
        signal += original[i] * original[i];
        noise += (decoded - original[i]) * (decoded - original[i]);
    }
    return 10 * std::log10(signal / noise);
}

// Lengths that end inside a block, on the writer's chunk size, and short of a single block.
class VorbisLoop : public ::testing::TestWithParam<std::size_t> {};

TEST_P(VorbisLoop, DecodesToItsOwnFramesAndJoinsWithoutAJump) {
    const test::ScratchFolder folder("vorbis");
    const Loop loop(GetParam());
    const auto file = folder.path() / "loop.ogg";
    WriteVorbis(file, loop.left, loop.right, 0.4f);

    const auto decoded = testing_sounds::DecodeVorbis(ReadFile(file));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->rate, kRate);
    ASSERT_EQ(decoded->channels, 2);
    ASSERT_EQ(decoded->frames(), GetParam());
    const std::size_t last = GetParam() - 1;
    for (int channel = 0; channel < 2; ++channel) {
        const Samples& original = channel ? loop.right : loop.left;
        const auto at = [&](std::size_t frame) { return decoded->samples[2 * frame + std::size_t(channel)]; };
        EXPECT_GT(SignalToNoise(original, decoded->samples, channel), 20) << channel;
        // The frames on either side of the seam stay near what they were, and so join as the original did.
        EXPECT_NEAR(at(0), original[0], 0.02) << channel;
        EXPECT_NEAR(at(last), original[last], 0.02) << channel;
        const testing_sounds::Seam seam = testing_sounds::MeasureSeam(decoded->samples, 2, channel);
        EXPECT_LE(seam.step, seam.ordinary) << channel;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, VorbisLoop,
                         ::testing::Values(std::size_t{45677}, std::size_t{3} * 4096, std::size_t{1500}));

TEST(Vorbis, RefusesChannelsOfDifferentLengthsAndAFolderItCannotWrite) {
    const test::ScratchFolder folder("vorbis");
    const Loop loop(1000);
    EXPECT_THROW(WriteVorbis(folder.path() / "a.ogg", loop.left, Samples(999), 0.4f), std::invalid_argument);
    EXPECT_THROW(WriteVorbis(folder.path() / "missing" / "a.ogg", loop.left, loop.right, 0.4f), std::runtime_error);
}

}  // namespace
}  // namespace mw::sounds
