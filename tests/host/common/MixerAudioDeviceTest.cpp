/*
 * Plays effects and music through a real mixer device on SDL's dummy output and asks the device
 * what is still playing. Effects are followed by the voice number PlayEffect hands out, while
 * music has a single slot that each PlayMusic call takes over. Clips come from generated bytes and
 * from the built content.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "../../engine/audio/SoundFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "host/common/MixerAudioDevice.h"

namespace mw {
namespace {

// SDL's dummy driver mixes like a sound card but plays to nothing, so these run on machines without sound.
class MixerAudioDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        // The driver has to be chosen before Open, as SDL reads this variable when it starts
        // audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = MixerAudioDevice::Open();
        ASSERT_TRUE(device);
    }

    std::unique_ptr<MixerAudioDevice> device;
};

TEST_F(MixerAudioDeviceTest, PlaysAndStopsEffectsByVoice) {
    AudioClip click("click", testing_sounds::Wav(2, 22050, false));
    const auto first = device->PlayEffect(click, false);
    const auto second = device->PlayEffect(click, true);
    // 0 is the answer for an effect that could not be played, so a real voice is never 0.
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(device->IsPlaying(first));
    device->StopEffect(first);
    EXPECT_FALSE(device->IsPlaying(first));
    // Both voices play the same clip, so stopping one must not silence the other.
    EXPECT_TRUE(device->IsPlaying(second));

    AudioClip noise("noise", {1, 2, 3, 4});
    EXPECT_EQ(device->PlayEffect(noise, false), 0u);
    EXPECT_EQ(device->PlayEffect(noise, false), 0u) << "a clip that failed once is not decoded again";
}

TEST_F(MixerAudioDeviceTest, StreamsOneMusicAtATime) {
    AudioClip track("track", testing_sounds::Wav(5, 22050, false));
    device->PlayMusic(track, true);
    EXPECT_TRUE(device->IsMusicPlaying());
    device->StopMusic();
    EXPECT_FALSE(device->IsMusicPlaying());

    // A download arrives as MP3 bytes and streams from memory.
    const auto downloaded = AudioClip::FromMp3(testing_sounds::Mp3(200), "download");
    ASSERT_TRUE(downloaded);
    device->PlayMusic(*downloaded, false);
    EXPECT_TRUE(device->IsMusicPlaying());

    AudioClip broken("broken", {'<', 'h', 't', 'm', 'l', '>'});
    // A good track starts first, so that the broken one has something to replace.
    device->PlayMusic(track, false);
    device->PlayMusic(broken, false);
    EXPECT_FALSE(device->IsMusicPlaying()) << "the new music replaced the old even though it could not play";
}

TEST_F(MixerAudioDeviceTest, PlaysTheBuiltInSoundsAsTheContentBuildWritesThem) {
    Resources::SetRoot(MARROWICK_TEST_CONTENT);
    const auto click = AudioClip::Load("Sounds/ButtonClick");
    const auto track = AudioClip::Load("Sounds/286_full_twilight-cafe_0135");
    ASSERT_TRUE(click && track);
    const auto voice = device->PlayEffect(*click, true);
    ASSERT_NE(voice, 0u) << "the effect could not be decoded";
    EXPECT_TRUE(device->IsPlaying(voice));
    device->PlayMusic(*track, true);
    EXPECT_TRUE(device->IsMusicPlaying());
}

// A plain TEST without the fixture, whose SetUp would choose the dummy driver and insist on a
// device. The variable stays set afterwards, but the fixture overwrites it before each of its own
// tests.
TEST(MixerAudioDevice, NoSoundOutputMeansNoDevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(MixerAudioDevice::Open());
}

}  // namespace
}  // namespace mw
