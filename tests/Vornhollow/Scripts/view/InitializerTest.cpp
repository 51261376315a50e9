/*
 * Runs the Initializer root in a minimal scene and checks its set-up, its once-a-second tick, the
 * handling of taps, pausing and the stored analytics consent. The first frame only sets up, and
 * ticks and tap handling begin with the second, so most tests spend one frame before they measure
 * anything. Frames steps at the usual rate and also marks the city as loaded, while Frame passes a
 * chosen length straight to the engine.
 */
#include <memory>
#include <optional>
#include <string>

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "Vornhollow/Scripts/view/AndroidBackButton.h"
#include "Vornhollow/Scripts/view/Initializer.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/scene/TouchCamera.h"
#include "engine/scene/TouchInputController.h"
#include "engine/services/Services.h"
#include "engine/services/UsageAnalytics.h"

namespace Vornhollow {
namespace {

// A consent dialog with a preset answer. Only the key "Analytics" returns it; other keys return
// nullopt, meaning nothing is stored. The terms count as accepted, so ShowTerms does nothing and
// never runs its callback.
class FixedConsent final : public mw::ConsentDialog {
public:
    explicit FixedConsent(std::optional<bool> analytics) : analytics_(analytics) {}
    bool TermsAccepted() const override { return true; }
    std::optional<bool> StoredConsent(const std::string& key) const override {
        return key == "Analytics" ? analytics_ : std::nullopt;
    }
    void ShowTerms(const std::string&, const std::string&, std::function<void()>) override {}

private:
    std::optional<bool> analytics_;
};

class InitializerTest : public mw::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        mw::Screen::Set(720, 1280);
        mw::Services::Get().UseMemory();
        // Timers of an earlier test would otherwise run on into this one.
        TSequence::KillAll();
        ScreenProxy::instance().StartListening(ScreenProxy::EVENT_SCREEN_TICK,
                                               [ticks = ticks_](const EventData&) { ++*ticks; });
    }
    void TearDown() override {
        mw::Services::Get().Clear();
        TSequence::KillAll();
        SceneTest::TearDown();
    }
    Initializer& MakeScene() {
        auto& camera = mw::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<mw::Camera>();
        camera.AddComponent<mw::TouchCamera>();
        auto& input = camera.AddComponent<mw::TouchInputController>();
        auto& root = mw::GameObject::Create("Initializer").AddComponent<Initializer>();
        // The reference is set by hand before the first frame, since set-up already runs in that
        // frame.
        root.touchInput = mw::Ref<mw::TouchInputController>(&input);
        return root;
    }
    static void Frame(double seconds) { mw::Engine::Frame(seconds, 0, 0, 0); }
    // The set-up frame starts the city load, which needs content these tests do not have: after it the city counts
    // as loaded and in the foreground.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            SceneTest::Frames();
            // The flags are written once per test, after the first frame. Later frames leave them
            // alone, so a state such as isAppPaused that a test brings about is not overwritten.
            if (cityLoaded_) continue;
            auto& player = PlayerProxy::instance();
            player.allProxiesSetup = player.cityLoaded = true;
            player.isAppPaused = false;
            cityLoaded_ = true;
        }
    }

    std::shared_ptr<int> ticks_ = std::make_shared<int>(0);
    bool cityLoaded_ = false;
};

TEST_F(InitializerTest, TheFirstFrameSetsUpAndTheSecondTicks) {
    auto& root = MakeScene();
    Frames();
    // The set-up frame is counted but sends no tick. The second frame sends the first tick and
    // moves nextTickCall to 1, one second on.
    EXPECT_EQ(root.tickCnt, 1);
    EXPECT_EQ(*ticks_, 0);
    auto& screen = ScreenProxy::instance();
    EXPECT_EQ(screen.initializer.TryGet(), &root);
    EXPECT_EQ(screen.mainCamera->gameObject().name(), "Main Camera");
    EXPECT_TRUE(screen.mtc);
    EXPECT_NE(root.GetComponent<AndroidBackButton>(), nullptr);
    Frames();
    EXPECT_EQ(*ticks_, 1);
    EXPECT_FLOAT_EQ(root.nextTickCall, 1);
}

TEST_F(InitializerTest, ALongFrameRunsOneTickAndTheNextFollowsASecondLater) {
    MakeScene();
    Frames();
    Frame(5);  // the engine cuts a frame to a third of a second of game time; one tick, the overshoot is dropped
    EXPECT_EQ(*ticks_, 1);
    // 29 frames after the tick a second has not passed yet; two more complete it and bring the
    // second tick. The 300 frames below are ten seconds and add ten, which makes 12.
    Frames(29);
    EXPECT_EQ(*ticks_, 1);
    Frames(2);
    EXPECT_EQ(*ticks_, 2);
    Frames(30 * 10);
    EXPECT_EQ(*ticks_, 12);
}

TEST_F(InitializerTest, TapsAreCollectedUntilTheNextFrameHandlesThem) {
    auto& root = MakeScene();
    auto& house = mw::GameObject::Create("House");
    root.OnPickItem(house);
    // The same object tapped twice is kept twice, as taps are not merged.
    root.OnPickItem(house);
    ASSERT_TRUE(root.hits);
    EXPECT_EQ(root.hits->size(), 2u);
    Frames();  // the set-up frame leaves the taps waiting
    EXPECT_TRUE(root.hits);
    Frames();
    // Handling removes the list itself, so an empty hits means that no taps are waiting.
    EXPECT_FALSE(root.hits);
}

TEST_F(InitializerTest, ATapOfTheTouchCameraReachesTheRoot) {
    auto& root = MakeScene();
    auto& house = mw::GameObject::Create("House");
    house.AddComponent<mw::BoxCollider>().size = mw::Vec3(4);
    Frames();
    // The city load has placed the camera by now: the house goes where the middle of the screen looks.
    house.transform().SetPosition(mw::Camera::main()->ScreenPointToRay({360, 640}).At(30));
    // The point is the middle of the 720 by 1280 screen set in SetUp. No frame runs before the
    // check, so the tap has to reach the root's list within this call.
    root.touchInput->Tap({360, 640});
    ASSERT_TRUE(root.hits);
    ASSERT_EQ(root.hits->size(), 1u);
    EXPECT_EQ(root.hits->front()->name(), "House");
}

TEST_F(InitializerTest, PausingKillsTheFrameTimerAndTellsTheScreens) {
    MakeScene();
    Frames(2);
    int destroyed = 0;
    ScreenProxy::instance().StartListening(ScreenProxy::EVENT_DESTROYED_TWEENS,
                                           [&destroyed](const EventData&) { ++destroyed; });
    bool ran = false;
    // The delay is far shorter than the ten frames run below, so the callback would have fired if
    // the pause had not killed the sequence.
    TSequence::Sequence()->SetDelay(0.1f).AppendCallback([&ran] { ran = true; });
    mw::Engine::SetPaused(true);
    mw::Engine::SetPaused(false);
    Frames(10);
    EXPECT_FALSE(ran);
    // Pausing and resuming each send the event, which makes two.
    EXPECT_EQ(destroyed, 2);
}

TEST_F(InitializerTest, AStoredNoKeepsUsageAnalyticsOff) {
    struct Case {
        std::optional<bool> stored;
        bool enabled;
    };
    for (const auto& c : {Case{std::nullopt, true}, Case{true, true}, Case{false, false}}) {
        mw::Services::Get().consent.Set(std::make_unique<FixedConsent>(c.stored));
        // The switch starts at the opposite of the expected value, so a root that never touched it
        // would fail the check. Only a stored no turns analytics off; with no stored answer they
        // are on.
        mw::UsageAnalytics::SetEnabled(!c.enabled);
        auto& root = MakeScene();
        Frames();
        EXPECT_EQ(mw::UsageAnalytics::enabled(), c.enabled) << (c.stored ? *c.stored : -1);
        // The old root has to be gone before the next case builds its own scene.
        mw::GameObject::Destroy(root.gameObject());
        Frames();
    }
}

}  // namespace
}  // namespace Vornhollow
