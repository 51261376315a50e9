#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisFiles.h"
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

    /// Loads and decodes a sound, checks its length and headroom, and gives its level; the decoded sound goes to
    /// `decoded` for further checks.
    static Level Check(const std::string& name, float minSeconds, float maxSeconds,
                       testing_sounds::Decoded* decoded = nullptr) {
        const auto clip = AudioClip::Load("Sounds/" + name);
        if (!clip) {
            ADD_FAILURE() << name << " is missing";
            return {};
        }
        EXPECT_EQ(clip->name(), name);
        EXPECT_GE(clip->length(), minSeconds) << name;
        EXPECT_LE(clip->length(), maxSeconds) << name;
        auto sound = testing_sounds::DecodeVorbis(clip->bytes());
        if (!sound || sound->channels != 2) {
            ADD_FAILURE() << name << " is no stereo Ogg Vorbis file";
            return {};
        }
        // What the engine reads from the headers is what a decoder plays.
        EXPECT_NEAR(clip->length(), static_cast<double>(sound->frames()) / static_cast<double>(sound->rate), 1e-4)
            << name;
        const Level level = Measure(sound->samples);
        EXPECT_LT(level.peakDb, -1.0) << name << " comes too near clipping";
        if (decoded) *decoded = std::move(*sound);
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
        testing_sounds::Decoded sound;
        loudness.push_back(Check(name, 20.0f, 40.0f, &sound).loudestDb);
        ASSERT_GT(sound.frames(), 2u) << name;
        // The step from the last frame back to the first, as a loop plays it, must be no larger than nearly every
        // step between neighbouring frames inside the track, after the coding's losses too.
        for (int channel = 0; channel < 2; ++channel) {
            const testing_sounds::Seam seam = testing_sounds::MeasureSeam(sound.samples, 2, channel);
            EXPECT_LE(seam.step, seam.ordinary) << name;
        }
    }
    const auto [quietest, loudest] = std::ranges::minmax(loudness);
    EXPECT_LT(loudest - quietest, 4.0) << "tracks differ too much in loudness";
}

}  // namespace
}  // namespace mw
