/*
 * Checks background music and sound effects, from the choice of a track through its download and
 * cache to the audio source that plays it. The fixtures build on each other: the first resets the
 * engine and loads a city, the second adds a loopback HTTP peer with tracks to fetch, and the
 * third adds audio sources and the mediator that listens to the proxy. Downloads move on while
 * RunUntil turns, so a test can act between a request and its end.
 */
#include "Vornhollow/LoopbackPeer.h"
#include "Vornhollow/SaveStoreFixture.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/view/common/SoundMediator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFiles.h"
#include "engine/core/Md5.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

// Has no behaviour; it gives ReadData a component that lives in the scene.
class Root : public mw::Component {};

class SoundProxyTest : public SaveStoreTest {
protected:
    // The reset comes before the root is made, because a later one would take the root away with
    // the rest of the scene.
    SoundProxyTest() {
        mw::Engine::Reset();
        root_ = &mw::GameObject::Create("root").AddComponent<Root>();
    }
    ~SoundProxyTest() override { mw::Engine::Reset(); }
    void Load(int city) { sounds.ReadData(mw::Ref<mw::Component>(root_), city); }

    SoundProxy& sounds = SoundProxy::instance();
    Root* root_ = nullptr;
};

TEST_F(SoundProxyTest, AfterALoadACityPlaysItsFirstFetchedTrackElseARandomPoolTrack) {
    Load(2);
    std::vector<std::string> chosen;
    for (int i = 0; i < 20; ++i) {
        // Cleared before each pick, so that the value read afterwards comes from this call and not
        // from the one before.
        sounds.CurrentBgMusic.clear();
        sounds.PlayNextBackgroundMusic();
        chosen.push_back(sounds.CurrentBgMusic);
    }
    for (const auto& track : chosen)
        EXPECT_NE(std::ranges::find(SoundProxy::BuiltInTracks(), track), SoundProxy::BuiltInTracks().end());

    sounds.AddLoadedRemoteSoundNames(2, SoundProxy::BG_SOUND_CITY1);
    sounds.AddLoadedRemoteSoundNames(2, SoundProxy::BG_SOUND_CITY2);
    // The city is loaded again because the preference for its first fetched track applies to the
    // first pick after a load. CITY1 was added before CITY2 and therefore wins.
    Load(2);
    sounds.PlayNextBackgroundMusic();
    EXPECT_EQ(sounds.CurrentBgMusic, SoundProxy::BG_SOUND_CITY1);

    Load(0);  // city 0 always draws from the pool, which keeps what other cities fetched
    std::set<std::string> seen;
    // If the 7 names are drawn evenly, the chance that 200 draws miss one is about 7 * (6/7)^200,
    // near 3e-13, so the count below does not depend on luck.
    for (int i = 0; i < 200; ++i) seen.insert(sounds.GetAnyRandBgSound());
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_FALSE(seen.contains(SoundProxy::BG_SOUND_STATUE));
}

TEST_F(SoundProxyTest, PreloadsFollowTheCityAndTheEndingWaitsForMoreThanHalfTheCity) {
    Load(2);
    sounds.remoteUrl = "http://127.0.0.1:1/?path=";
    sounds.PreloadRemoteAudio(2, 50);
    // A reference, so the later size check sees what the second preload adds. No frame runs in
    // this test, and the entries stay in the queue to be looked at.
    const auto& queue = sounds.queueLoader->queue;
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].remoteFile, sounds.remoteUrl + SoundProxy::BG_SOUND_CITY1);
    EXPECT_EQ(queue[1].remoteFile, sounds.remoteUrl + SoundProxy::BG_SOUND_CITY2);
    // The digest is taken from the whole remote address, not from the content, so the cache name
    // is known before anything is fetched.
    EXPECT_EQ(queue[0].md5Hash, mw::Md5::Hex(queue[0].remoteFile));
    // At 50 the ending is left out and at 51 it is added, so the limit is strictly more than 50.
    // Two waiting entries plus the ending make 3.
    sounds.PreloadRemoteAudio(2, 51);  // the waiting ones are not queued twice
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[2].remoteFile, sounds.remoteUrl + SoundProxy::BG_SOUND_ENDING);
}

class MusicDownloadTest : public SoundProxyTest {
protected:
    MusicDownloadTest() {
        peer.Serve("/music/a.mp3", 200, Mp3());
        peer.Serve("/music/b.mp3", 200, Mp3());
        peer.Serve("/music/gone.mp3", 404, "no");
        peer.Start();
        Load(1);
        // Ends with a slash, so that the music events below can pass bare names such as "a.mp3".
        sounds.remoteUrl = peer.Url("/music/");
    }
    // The sound bytes as a string, which serves both as the response body and as the text to
    // compare with the cached file.
    static std::string Mp3() {
        const auto bytes = mw::testing_sounds::Mp3(40);
        return {bytes.begin(), bytes.end()};
    }
    // Declared in the derived fixture, so it is destroyed before the base destructor resets the
    // engine.
    LoopbackPeer peer;
};

TEST_F(MusicDownloadTest, TracksComeOneAtATimeInRequestOrderAndAreCachedUnderTheDigestOfTheirAddress) {
    std::vector<std::string> finished;
    auto& loader = *sounds.queueLoader;
    // Makes a callback that logs its name, with " none" added when it receives a null clip. The
    // name is held by copy since the callback runs after record has returned.
    const auto record = [&](std::string name) {
        return [&finished, name](std::shared_ptr<mw::AudioClip> clip) {
            finished.push_back(name + (clip ? "" : " none"));
        };
    };
    loader.Load(peer.Url("/music/a.mp3"), record("a"));
    // The address is already under way or waiting, so this request is dropped together with its
    // callback: "a again" does not turn up in finished.
    loader.Load(peer.Url("/music/a.mp3"), record("a again"));
    // A 404 still calls back, with a null clip, and the queue goes on to b. Nothing is stored for
    // it.
    loader.Load(peer.Url("/music/gone.mp3"), record("gone"));
    loader.Load(peer.Url("/music/b.mp3"), record("b"));
    peer.RunUntil([&] { return !loader.IsLoading(); });

    EXPECT_EQ(finished, (std::vector<std::string>{"a", "gone none", "b"}));
    const auto seen = peer.seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].path, "/music/a.mp3");
    EXPECT_EQ(seen[2].path, "/music/b.mp3");
    EXPECT_EQ(files_->ReadText(mw::Md5::Hex(peer.Url("/music/a.mp3"))), Mp3());
    EXPECT_FALSE(files_->Exists(mw::Md5::Hex(peer.Url("/music/gone.mp3"))));

    // From the cache: no request, no wait of a second, no second write.
    const int writes = files_->writes();
    loader.Load(peer.Url("/music/a.mp3"), record("cached"));
    // One frame is enough for a cached track to be delivered.
    mw::Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_EQ(finished.back(), "cached");
    EXPECT_EQ(peer.seen().size(), 3u);
    EXPECT_EQ(files_->writes(), writes);
}

TEST_F(MusicDownloadTest, ACacheThatCannotBeWrittenStillHandsTheClipOn) {
    // The clip must come from the downloaded bytes themselves; reading it back from the store
    // would yield nothing here.
    files_->SetFailingWrites(true);
    bool got = false;
    sounds.queueLoader->Load(peer.Url("/music/a.mp3"), [&](std::shared_ptr<mw::AudioClip> clip) { got = bool(clip); });
    peer.RunUntil([&] { return !sounds.queueLoader->IsLoading(); });
    EXPECT_TRUE(got);
    EXPECT_TRUE(files_->List().empty());
}

class SoundMediatorTest : public MusicDownloadTest {
protected:
    SoundMediatorTest() {
        // The order of the names fixes the indexes used by Source: 0 is the effect, 1 the
        // background music. The background source gets no clip because its clip arrives with a
        // download.
        auto& view = mw::GameObject::Create("sound");
        for (const char* name : {"BuySomething", "BgSound"}) {
            auto& source = mw::GameObject::Create(name, &view).AddComponent<mw::AudioSource>();
            if (std::string(name) != "BgSound")
                source.SetClip(std::make_shared<mw::AudioClip>(name, mw::testing_sounds::Mp3(2)));
            // Sources start inactive, so an active object later shows that the mediator has
            // started it.
            source.gameObject().SetActive(false);
        }
        // Added after its children, since starting up gathers the audio sources found below the
        // view, inactive ones included.
        mediator = &view.AddComponent<SoundMediator>();
        mediator->OnStartUpMediator(true);
    }
    mw::AudioSource& Source(int index) { return *mediator->allAudioSources.at(index); }
    SoundMediator* mediator = nullptr;
};

TEST_F(SoundMediatorTest, EffectsPlayOnTheSourceOfTheirName) {
    // The effect is matched by the name of the source's object, here "BuySomething".
    sounds.PlayOnce(SoundProxy::SND_BUY);
    EXPECT_TRUE(Source(0).gameObject().activeSelf());
    sounds.PlayOnce("");
    sounds.PlayOnce(SoundProxy::SND_ERROR);  // no such source: nothing
    EXPECT_FALSE(Source(1).gameObject().activeSelf());
}

TEST_F(SoundMediatorTest, ADownloadedTrackPlaysUnlessEverythingWasStoppedMeanwhile) {
    sounds.TriggerEvent(SoundProxy::EVENT_PLAY_BACKGROUND_MUSIC, std::string("a.mp3"));
    // The download itself runs to its end, but its result is no longer wanted: no clip is set and
    // no end sequence is started.
    sounds.StopAll();  // the city went to the background while the track was on its way
    peer.RunUntil([&] { return !sounds.queueLoader->IsLoading(); });
    EXPECT_FALSE(Source(1).clip);
    EXPECT_FALSE(mediator->bgSoundEndSequence);

    // A stop cancels the playback that was pending and does not bar later requests, so this track
    // plays.
    sounds.TriggerEvent(SoundProxy::EVENT_PLAY_BACKGROUND_MUSIC, std::string("b.mp3"));
    peer.RunUntil([&] { return !sounds.queueLoader->IsLoading(); });
    ASSERT_TRUE(Source(1).clip);
    EXPECT_EQ(Source(1).clip->name(), "b.mp3");
    EXPECT_TRUE(Source(1).gameObject().activeSelf());
    EXPECT_TRUE(mediator->bgSoundEndSequence);
    // A fetched track also joins the list of the loaded city, which is 1 in this fixture.
    EXPECT_NE(std::ranges::find(sounds.cityIndex2SoundNames[1], "b.mp3"), sounds.cityIndex2SoundNames[1].end());

    sounds.StopAll();
    EXPECT_FALSE(Source(1).gameObject().activeSelf());
    EXPECT_FALSE(mediator->bgSoundEndSequence);
}

TEST_F(SoundMediatorTest, TurningMusicOffStopsEverythingAndADownloadThatEndsLaterStaysSilent) {
    auto& player = PlayerProxy::instance();
    // The settings are read first because GetSettings is dereferenced below.
    player.ReadData();
    sounds.PlayOnce(SoundProxy::SND_BUY);
    sounds.TriggerEvent(SoundProxy::EVENT_PLAY_BACKGROUND_MUSIC, std::string("a.mp3"));
    // A copy is changed and handed back; the proxy learns of the change through
    // UpdateSettingsData, which is what makes the sounds stop.
    SettingsData settings = *player.GetSettings();
    settings.settingMusic = false;
    player.UpdateSettingsData(settings);
    EXPECT_FALSE(Source(0).gameObject().activeSelf());  // the effects stop too
    peer.RunUntil([&] { return !sounds.queueLoader->IsLoading(); });
    EXPECT_FALSE(Source(1).clip);

    // Sound has its own switch. With it off, PlayOnce leaves the effect source inactive.
    settings.settingSound = false;
    player.UpdateSettingsData(settings);
    sounds.PlayOnce(SoundProxy::SND_BUY);
    EXPECT_FALSE(Source(0).gameObject().activeSelf());
}

}  // namespace
}  // namespace Vornhollow
