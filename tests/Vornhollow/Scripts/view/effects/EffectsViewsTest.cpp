/*
 * Tests two effect views: particles played on request, with their sounds, and the clouds layer
 * that follows a player setting. Both views sit on an object kept inactive until their fields are
 * filled, then switched on. Sounds are heard as SoundProxy events and collected in a list, with no
 * audio involved. Timed changes advance through Frames, which updates sequences before the engine.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/CityFixture.h"
#include "Vornhollow/Scripts/model/SoundProxy.h"
#include "Vornhollow/Scripts/model/vo/SettingsData.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/effects/CloudsMediator.h"
#include "Vornhollow/Scripts/view/effects/ParticlesMediator.h"
#include "engine/render/ParticleSystem.h"

// The particle requests of the quests and the clouds layer, on views made in code.
namespace Vornhollow {
namespace {

class EffectsViews : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        SoundProxy::instance().StartListening(SoundProxy::EVENT_PLAY_ONCE,
                                              [this](const EventData& ed) { sounds.push_back(ed.DataString()); });
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            TSequence::Update();
            mw::Engine::Frame(1.0 / 30, 0, 0, 0);
        }
    }
    static mw::ParticleSystem& System(const std::string& name, mw::GameObject& parent) {
        auto& system = mw::GameObject::Create(name, &parent).AddComponent<mw::ParticleSystem>();
        // Keeps a system from starting by itself, so playing is left to the view.
        system.playOnAwake = false;
        return system;
    }

    std::vector<std::string> sounds;
};

TEST_F(EffectsViews, TimedEffectsShowForThreeSecondsAndAnimatedOnesRestartFromNothing) {
    auto& root = mw::GameObject::Create("Particles");
    root.SetActive(false);
    auto& view = root.AddComponent<ParticlesMediator>();
    view.particlesSoulPoisonDeath = mw::Ref<mw::ParticleSystem>(&System("Wisp", root));
    view.particlesSparcleBlue = mw::Ref<mw::ParticleSystem>(&System("Sparkle", root));
    // Activating only now lets the view's start-up code see the systems assigned above, which it
    // then switches off.
    root.SetActive(true);
    auto& wisp = view.particlesSoulPoisonDeath->gameObject();
    auto& sparkle = view.particlesSparcleBlue->gameObject();
    EXPECT_FALSE(sparkle.activeSelf()) << "switched off when the view is made";

    view.Play({ParticleData::DEAD, {10, 0, 20}, 1});
    EXPECT_TRUE(wisp.activeSelf());
    // A requested size of 1 ends up as a scale of 5.
    EXPECT_EQ(wisp.transform().localScale(), mw::Vec3(5));
    EXPECT_EQ(wisp.transform().position(), mw::Vec3(10, 0, 20));
    EXPECT_EQ(sounds, std::vector<std::string>{SoundProxy::SND_QUEST_ITEM_PUFF});
    // 85 frames are 2.83 s, just short of the three seconds; ten more make 3.17 s.
    Frames(85);
    EXPECT_TRUE(wisp.activeSelf());
    Frames(10);
    EXPECT_FALSE(wisp.activeSelf()) << "three seconds later";

    view.Play({ParticleData::DISAPPEAR, {0, 0, 0}, 1});
    // After 0.3 s the sparkle has grown past 5, so the zero after the next request shows a true
    // restart.
    Frames(9);
    EXPECT_GT(sparkle.transform().localScale().x, 5);
    view.Play({ParticleData::DISAPPEAR, {5, 0, 5}, 1});
    EXPECT_EQ(sparkle.transform().localScale(), mw::Vec3(0)) << "the second request starts over";
    // By now 33 frames have passed since the first request but 24 since the second. Ten more, 34
    // in all, end the second one.
    Frames(24);
    EXPECT_TRUE(sparkle.activeSelf()) << "the first request, killed, no longer switches it off";
    Frames(10);
    EXPECT_FALSE(sparkle.activeSelf());
    view.Play({42, {0, 0, 0}, 1});
    // One sound from DEAD and two from DISAPPEAR; type 42 adds none.
    EXPECT_EQ(sounds.size(), 3u) << "an unknown request plays nothing";
}

TEST_F(EffectsViews, TheCloudsFollowTheSettingWhileTheCityRuns) {
    auto& root = mw::GameObject::Create("CloudsView");
    auto& layer = mw::GameObject::Create("Clouds", &root);
    root.SetActive(false);
    auto& view = root.AddComponent<CloudsMediator>();
    view.content = mw::Ref<mw::GameObject>(&layer);
    root.SetActive(true);
    auto& player = PlayerProxy::instance();
    // A copy, so changing it has no effect on the view until it is handed to UpdateSettingsData.
    SettingsData settings = *player.GetSettings();

    view.OnStartUpMediator(true);
    EXPECT_TRUE(layer.activeSelf());
    settings.settingClouds = false;
    player.UpdateSettingsData(settings);
    EXPECT_FALSE(layer.activeSelf()) << "hidden at once";

    // Stopping and starting again must read the stored setting, not simply show the layer.
    view.OnStartUpMediator(false);
    view.OnStartUpMediator(true);
    EXPECT_FALSE(layer.activeSelf()) << "a city started with clouds off never shows them";
    view.OnStartUpMediator(false);
    // Turned on while the view is stopped, so the layer must stay as it was.
    settings.settingClouds = true;
    player.UpdateSettingsData(settings);
    EXPECT_FALSE(layer.activeSelf()) << "nothing heard while the city is down";
}

}  // namespace
}  // namespace Vornhollow
