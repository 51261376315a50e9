#include <optional>
#include <typeinfo>

#include <gtest/gtest.h>

#include "Vornhollow/GameReset.h"
#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/utils/TSequence.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {
namespace {

constexpr const char* kEvent = "EVENT_LEFT_BEHIND";

// Everything a test might leave in the game: a listener, a dirty flag and state in every model, a record, an object
// and a pending timer; gives the object.
mw::Ref<mw::GameObject> LeaveTraces() {
    for (DefaultProxy* model : AllProxies::List()) {
        if (!model) continue;
        model->StartListening(kEvent, [](const EventData&) {});
        model->SetDirty();
    }
    auto& player = PlayerProxy::instance();
    player.ReadData(std::nullopt);
    player.cityLoaded = true;
    ScreenProxy::instance().UiIsHidden = true;
    TSequence::Sequence()->SetDelay(1).AppendCallback([] {});
    return mw::Ref<mw::GameObject>(&mw::GameObject::Create("LeftBehind"));
}

TEST(GameReset, EveryModelTheSceneAndTheTimersStartAfresh) {
    test::ResetGame(1700000000);
    const auto object = LeaveTraces();
    test::ResetGame(1700000100);
    for (const DefaultProxy* model : AllProxies::List()) {
        if (!model) continue;
        EXPECT_FALSE(model->HasEvent(kEvent)) << typeid(*model).name();
        EXPECT_FALSE(model->dirty) << typeid(*model).name();
    }
    EXPECT_FALSE(PlayerProxy::instance().playerData.has_value());
    EXPECT_FALSE(PlayerProxy::instance().cityLoaded);
    EXPECT_FALSE(ScreenProxy::instance().UiIsHidden);
    EXPECT_FALSE(object);
    EXPECT_EQ(TSequence::Count(), 0u);
    EXPECT_EQ(mw::Time::UnixNow(), 1700000100);
}

// A restart keeps what was saved, as a second start of the program on the same device does.
TEST(GameReset, ARestartKeepsTheSavedFiles) {
    test::ResetGame(1700000000);
    ASSERT_TRUE(DefaultProxy::SaveFileUnsafe("PlayerProxy", "{}"));
    test::RestartGame(1700000100);
    EXPECT_TRUE(DefaultProxy::FileExists("PlayerProxy"));
    test::ResetGame(1700000100);
    EXPECT_FALSE(DefaultProxy::FileExists("PlayerProxy"));
}

}  // namespace
}  // namespace Vornhollow
