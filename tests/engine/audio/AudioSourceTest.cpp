/*
 * Tests audio sources against a fake device that writes down each start and stop, and clips
 * against real files in a temporary folder. A source's calls reach the device through Audio, and
 * the tests compare the journal and the set of running voices with what a player should hear. The
 * clips carry generated sound bytes, so their lengths are measured and not made up.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../scene/SceneTestSupport.h"
#include "SoundFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"

namespace mw {
namespace {

// Keeps what a real device would be doing, by voice.
class FakeDevice : public AudioDevice {
public:
    // Lives in the test and not in the device, because Audio takes ownership of the device while
    // the test still has to read the results. It must outlive the device that refers to it.
    struct Shared {
        std::vector<std::string> journal;
        std::set<Voice> playing;
        bool music = false;
    };
    explicit FakeDevice(Shared& shared) : s_(shared) {}

    // Voices count up from 1 and are not reused, so 0 is never handed out. An effect here doesn't
    // run out by itself: it plays until StopEffect.
    Voice PlayEffect(AudioClip& clip, bool loop) override {
        s_.journal.push_back("effect " + clip.name() + (loop ? " loop" : ""));
        s_.playing.insert(++last_);
        return last_;
    }
    void StopEffect(Voice voice) override {
        // Stopping a voice that isn't playing leaves no journal entry, so each "stop effect"
        // stands for a sound that was really cut off.
        if (s_.playing.erase(voice)) s_.journal.push_back("stop effect");
    }
    bool IsPlaying(Voice voice) const override { return s_.playing.contains(voice); }
    // New music takes over without a "stop music" entry, so a change of track shows as two "music"
    // lines in a row.
    void PlayMusic(AudioClip& clip, bool loop) override {
        s_.journal.push_back("music " + clip.name() + (loop ? " loop" : ""));
        s_.music = true;
    }
    void StopMusic() override {
        s_.journal.push_back("stop music");
        s_.music = false;
    }
    bool IsMusicPlaying() const override { return s_.music; }
    void SetEffectsVolume(float) override {}
    void SetMusicVolume(float) override {}

private:
    Shared& s_;
    Voice last_ = 0;
};

class AudioSourceTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Audio::SetDevice(std::make_unique<FakeDevice>(device));
    }
    void TearDown() override {
        // The device goes first, so nothing the scene does while it is torn down reaches the fake.
        Audio::SetDevice(nullptr);
        SceneTest::TearDown();
    }
    static std::shared_ptr<AudioClip> Clip(std::string name) {
        return std::make_shared<AudioClip>(std::move(name), testing_sounds::Wav(0.5));
    }

    FakeDevice::Shared device;
};

TEST_F(AudioSourceTest, PlayingAgainRestartsAndSwitchingOffStops) {
    auto& source = GameObject::Create("BuySomething").AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "a source without a clip plays nothing";
    source.SetClip(Clip("BuySomething"));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.Play();
    // The second Play stops the old voice before it starts the new one, which leaves one voice
    // running and not two.
    EXPECT_EQ(device.journal, (std::vector<std::string>{"effect BuySomething", "stop effect", "effect BuySomething"}));
    EXPECT_EQ(device.playing.size(), 1u);

    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device.playing.empty());
}

TEST_F(AudioSourceTest, AStreamSourcePlaysTheMusicUntilAnotherTakesIt) {
    auto& first = GameObject::Create("BgSound").AddComponent<AudioSource>();
    auto& second = GameObject::Create("Statue").AddComponent<AudioSource>();
    first.stream = true;
    second.stream = true;
    first.SetClip(Clip("twilight"));
    first.loop = true;
    second.SetClip(Clip("curiosity"));
    first.Play();
    EXPECT_TRUE(first.isPlaying());
    second.Play();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    first.Stop();  // no longer its music: the statue track goes on
    EXPECT_TRUE(second.isPlaying());
    // No "stop music" appears, which shows that the first source's Stop never reached the device.
    EXPECT_EQ(device.journal, (std::vector<std::string>{"music twilight loop", "music curiosity"}));
    GameObject::Destroy(second.gameObject());
    // Destroy takes effect as frames run, and the music has to end with the source that owns it.
    Frames();
    EXPECT_FALSE(device.music);
}

TEST_F(AudioSourceTest, WithoutADeviceNothingPlaysButLengthsAreKnown) {
    Audio::SetDevice(nullptr);
    auto& source = GameObject::Create("BgSound").AddComponent<AudioSource>();
    source.SetClip(Clip("quiet"));
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.clip->length(), 0.5f);
}

TEST(AudioClip, LoadsBuiltInSoundsByPathWithoutExtension) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("marrowick-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Sounds");
    const auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a clip is loaded from it.
        std::ofstream(root / "Sounds" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("ButtonClick.wav", testing_sounds::Wav(0.25));
    write("Track.mp3", testing_sounds::Mp3(10));
    write("Broken.ogg", {'n', 'o', 'p', 'e'});
    Resources::SetRoot(root.string());

    const auto click = AudioClip::Load("Sounds/ButtonClick");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "ButtonClick");
    EXPECT_EQ(click->format(), AudioFormat::Wav);
    EXPECT_FLOAT_EQ(click->length(), 0.25f);
    // The path works with its extension as well as without. Ten frames of 1152 samples at 44100 Hz
    // give about 0.261 s.
    ASSERT_TRUE(AudioClip::Load("Sounds/Track.mp3"));
    EXPECT_NEAR(AudioClip::Load("Sounds/Track")->length(), 10 * 1152 / 44100.0, 1e-5);
    EXPECT_FALSE(AudioClip::Load("Sounds/Missing"));
    // A file that exists but holds no known sound gives no clip, just like a missing one.
    EXPECT_FALSE(AudioClip::Load("Sounds/Broken"));
    EXPECT_FALSE(AudioClip::FromMp3({'<', 'h', '1', '>'}, "error page"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace mw
