/*
 * Loads the main scene and checks that sound requests travel from SoundProxy through the scene's
 * SoundMediator to an audio device. A recording device stands in for the real one and writes a
 * line to the journal for each clip it is told to play. The journal is emptied before a request,
 * so what it holds afterwards belongs to that request alone. The view has to be started first, and
 * once stopped it must let nothing through.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/view/Initializer.h"
#include "Vornhollow/Scripts/view/common/SoundMediator.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/services/Services.h"

// The sound view as the main scene places it: every effect the game asks for reaches a source with a clip, the music
// plays on the stream, and the city's downloadable track is asked for.
namespace Vornhollow {
namespace {

// Records what would be played and makes no sound. It reports nothing as playing, so no request is
// held back by an earlier one that seems unfinished.
class Heard : public mw::AudioDevice {
public:
    explicit Heard(std::vector<std::string>& journal) : journal_(journal) {}
    Voice PlayEffect(mw::AudioClip& clip, bool) override {
        journal_.push_back("effect " + clip.name());
        // Handles count up from 1, so no two effects share one.
        return ++last_;
    }
    void StopEffect(Voice) override {}
    bool IsPlaying(Voice) const override { return false; }
    void PlayMusic(mw::AudioClip& clip, bool) override { journal_.push_back("music " + clip.name()); }
    void StopMusic() override {}
    bool IsMusicPlaying() const override { return false; }
    void SetEffectsVolume(float) override {}
    void SetMusicVolume(float) override {}

private:
    // Refers to the fixture's list, which must outlive the device; TearDown removes the device
    // first.
    std::vector<std::string>& journal_;
    Voice last_ = 0;
};

// What the commands and views play; the three effects that nothing plays need no source.
const char* const kPlayedEffects[] = {
    SoundProxy::SND_CASH_REGISTER,
    SoundProxy::SND_BUTTON_CLICK,
    SoundProxy::SND_ERROR,
    SoundProxy::SND_BUY,
    SoundProxy::SND_UPGRADE_POP,
    SoundProxy::SND_CLOSE,
    SoundProxy::SND_BUILDING_ADDED,
    SoundProxy::SND_DISTRICT,
    SoundProxy::SND_BUILDING_COMPLETE,
    SoundProxy::SND_LOCK_DOOR,
    SoundProxy::SND_OPEN_DOOR,
    SoundProxy::SND_CAR_ADDED,
    SoundProxy::SND_MAX_REACHED,
    SoundProxy::SND_BOOSTER_START,
    SoundProxy::SND_KARMA_COLLECT,
    SoundProxy::SND_QUEST_ITEM_COLLECT,
    SoundProxy::SND_QUEST_ITEM_PUFF,
    SoundProxy::SND_QUEST_COMPLETED,
    SoundProxy::SND_BELLS1,
};

class SoundMediatorScene : public testing::Test {
protected:
    void SetUp() override {
        mw::Engine::Reset();
        // The static makes this run once per process, so a further SetUp doesn't register the same
        // kind of source again. The comma expression only supplies a value to initialise it with.
        static const bool sourced = (mw::SceneManager::AddSource(std::make_shared<mw::SceneFiles>()), true);
        (void)sourced;
        mw::Resources::SetRoot(MARROWICK_TEST_CONTENT);
        mw::SceneFiles::ClearCache();
        mw::Services::Get().UseMemory();
        // Without saved data this still leaves playerData filled, which the test needs to set the
        // city index.
        PlayerProxy::instance().ReadData(std::nullopt);
        mw::Audio::SetDevice(std::make_unique<Heard>(journal));
    }
    void TearDown() override {
        mw::Audio::SetDevice(nullptr);
        mw::Engine::Reset();
        mw::Services::Get().Clear();
        PlayerProxy::instance().playerData.reset();
    }

    std::vector<std::string> journal;
};

TEST_F(SoundMediatorScene, TheMainScenePlaysEveryEffectAndTheMusic) {
    // The empty scene is made active before the build, so the objects from the file end up in it
    // and can be found under its name.
    mw::SceneManager::SetActive(mw::SceneManager::CreateEmpty("Demo_Scene_1"));
    mw::SceneFiles::Build("screens/Demo_Scene_1.xml");
    SoundMediator* view = nullptr;
    for (mw::GameObject* root : mw::SceneManager::Find("Demo_Scene_1")->RootObjects())
        if (!view) view = root->GetComponent<SoundMediator>();
    ASSERT_NE(view, nullptr) << "the main scene has no sound view";
    // ReadData takes a component of the scene, and the first root object is expected to carry the
    // Initializer.
    auto* root = mw::SceneManager::Find("Demo_Scene_1")->RootObjects().front()->GetComponent<Initializer>();
    ASSERT_NE(root, nullptr);
    // The second city asks for its downloadable track as the view starts.
    PlayerProxy::instance().playerData->cityIndex = 1;
    auto& sounds = SoundProxy::instance();
    // The address has to be set before the view starts, because the queue entry is looked up by
    // address plus track name.
    sounds.remoteUrl = "http://music.test/?path=";
    sounds.ReadData(mw::Ref<mw::Component>(root), 1);
    view->OnStartUpMediator(true);
    EXPECT_TRUE(sounds.queueLoader->IsInQueue(sounds.remoteUrl + SoundProxy::BG_SOUND_CITY1));

    for (const char* effect : kPlayedEffects) {
        journal.clear();
        sounds.PlayOnce(effect);
        // Exactly one line means that one source answered: none would be a silent effect, two a
        // doubled one.
        ASSERT_EQ(journal.size(), 1u) << effect << " reaches no source";
        EXPECT_NE(journal[0].find(effect), std::string::npos) << journal[0];
    }
    journal.clear();
    sounds.PlayNextBackgroundMusic();
    ASSERT_EQ(journal.size(), 1u) << "no music";
    EXPECT_EQ(journal[0], "music " + sounds.CurrentBgMusic);

    view->OnStartUpMediator(false);
    journal.clear();
    sounds.PlayButton();
    EXPECT_TRUE(journal.empty()) << "the view listens only while the city runs";
}

}  // namespace
}  // namespace Vornhollow
