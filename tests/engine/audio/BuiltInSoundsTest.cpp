#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

namespace mw {
namespace {

// Every effect the game plays and every built-in track, as the build renders them into the content.
const char* const kEffects[] = {
    "CashRegister", "ButtonClick",      "Error",         "BuySomething",   "UpgradePop", "ClosePopup", "BuildingAdded",
    "District",     "BuildingComplete", "LockDoor",      "OpenDoor",       "CarAdded",   "MaxReached", "BoosterStart",
    "KarmaCollect", "QuestItemCollect", "QuestItemPuff", "QuestCompleted", "Bells1",
};
const char* const kTracks[] = {
    "286_full_dance-with-a-stranger_0162", "286_full_lets-moonlight_0165", "286_full_pink-diamond_0144",
    "286_full_sly-old-fox_0142",           "286_full_twilight-cafe_0135",  "331_loop2_curiosity-calling_0016",
};

/// The interleaved 16-bit samples of a PCM WAV file, as fractions of full scale.
std::vector<float> Samples(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size;
        std::memcpy(&size, &bytes[at + 4], 4);
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            std::vector<float> out(std::min<std::size_t>(size, bytes.size() - at - 8) / 2);
            for (std::size_t i = 0; i < out.size(); ++i) {
                std::int16_t s;
                std::memcpy(&s, &bytes[at + 8 + 2 * i], 2);
                out[i] = static_cast<float>(s) / 32768.0f;
            }
            return out;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

struct Level {
    double peakDb, loudestDb;  // the loudest 50 ms, RMS over both channels
};

Level Measure(const std::vector<float>& samples) {
    const std::size_t window = std::size_t{2} * 1600;
    double peak = 0, sum = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<double>(samples[i])));
        sum += samples[i] * samples[i];
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, sum / window);
    }
    return {20 * std::log10(peak), 10 * std::log10(loudest)};
}

class BuiltInSounds : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(MARROWICK_TEST_CONTENT); }

    static Level Check(const std::string& name, float minSeconds, float maxSeconds) {
        const auto clip = AudioClip::Load("Sounds/" + name);
        if (!clip) {
            ADD_FAILURE() << name << " is missing";
            return {};
        }
        EXPECT_EQ(clip->name(), name);
        EXPECT_GE(clip->length(), minSeconds) << name;
        EXPECT_LE(clip->length(), maxSeconds) << name;
        const std::vector<float> samples = Samples(clip->bytes());
        const Level level = Measure(samples);
        EXPECT_LT(level.peakDb, -1.0) << name << " comes too near clipping";
        return level;
    }
};

TEST_F(BuiltInSounds, EveryEffectLoadsShortAndAtAnEvenLevel) {
    std::vector<double> loudness;
    for (const char* name : kEffects) loudness.push_back(Check(name, 0.1f, 3.0f).loudestDb);
    const auto [quietest, loudest] = std::ranges::minmax(loudness);
    EXPECT_LT(loudest - quietest, 6.0) << "effects differ too much in loudness";
    EXPECT_GT(quietest, -24.0);
}

TEST_F(BuiltInSounds, EveryTrackIsALoopOfTwentyToFortySecondsThatJoinsWithoutAJump) {
    std::vector<double> loudness;
    for (const char* name : kTracks) {
        loudness.push_back(Check(name, 20.0f, 40.0f).loudestDb);
        const std::vector<float> samples = Samples(AudioClip::Load(std::string("Sounds/") + name)->bytes());
        ASSERT_GT(samples.size(), 4u);
        // The step from the last frame back to the first, as a loop plays it, must be no larger than nearly every
        // step between neighbouring frames inside the track.
        for (std::size_t channel = 0; channel < 2; ++channel) {
            std::vector<float> steps;
            for (std::size_t i = channel + 2; i < samples.size(); i += 2)
                steps.push_back(std::abs(samples[i] - samples[i - 2]));
            std::ranges::nth_element(steps, steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000));
            const float ordinary = steps[steps.size() * 999 / 1000];
            EXPECT_LE(std::abs(samples[channel] - samples[samples.size() - 2 + channel]), ordinary) << name;
        }
    }
    const auto [quietest, loudest] = std::ranges::minmax(loudness);
    EXPECT_LT(loudest - quietest, 4.0) << "tracks differ too much in loudness";
}

}  // namespace
}  // namespace mw
